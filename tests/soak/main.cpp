// The soak: long checks that the game survives what players and machines do to it. `./run soak` runs them all;
// `duskward_soak PART [--OPTION VALUE]...` runs one, for instance again with the seed that a failure printed.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "soak/Soak.h"

int main(int argc, char** argv) {
  CLI::App app("The long checks of Duskward");
  app.require_subcommand(1);
  int kills = 500;
  uint64_t seed = 1;
  CLI::App* saving = app.add_subcommand("saving", "Kills during saving, and a full disk");
  saving->add_option("--kills", kills, "How many kills (default: 500)");
  saving->add_option("--seed", seed, "Of the moments of the kills");
  CLI11_PARSE(app, argc, argv);

  try {
    if (saving->parsed()) return Soak::Saving(kills, seed);
  } catch (const std::exception& error) {
    std::printf("the soak stopped: %s\n", error.what());
  }
  return 1;
}
