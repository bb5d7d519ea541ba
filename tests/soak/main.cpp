// The soak: long checks that the game survives what players and machines do to it. `./run soak` runs them all;
// `duskward_soak PART [--OPTION VALUE]...` runs one, for instance again with the seed that a failure printed.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "soak/Soak.h"

// Freed memory waits in ASan's quarantine, 256 MB of it by default, which would show as growth of the resident size.
// A smaller one still catches a use soon after the free, and lets the size settle within the warm-up.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

int main(int argc, char** argv) {
  CLI::App app("The long checks of Duskward");
  app.require_subcommand(1);
  int kills = 500;
  uint64_t seed = 1;
  CLI::App* saving = app.add_subcommand("saving", "Kills during saving, and a full disk");
  saving->add_option("--kills", kills, "How many kills (default: 500)");
  saving->add_option("--seed", seed, "Of the moments of the kills");
  int seeds = 20, processes = 4;
  double hours = 10, seconds = 120, sameSeconds = 300;
  std::string save = "early", saves;
  CLI::App* play = app.add_subcommand("play", "Random play over the seeds, from the early, middle and late saves");
  play->add_option("--seeds", seeds, "How many (default: 20)");
  play->add_option("--hours", hours, "Game hours over all the seeds (default: 10)");
  play->add_option("--processes", processes, "How many seeds play at once (default: 4)");
  CLI::App* playOne = app.add_subcommand("play-one", "One seed's random play, as a failure names it");
  playOne->add_option("--seed", seed, "Of the player");
  playOne->add_option("--save", save, "early, middle or late")->check(CLI::IsMember({"early", "middle", "late"}));
  playOne->add_option("--seconds", seconds, "Game seconds");
  playOne->add_option("--saves", saves, "A folder of the three saves (default: they are made first)");
  CLI::App* determinism = app.add_subcommand("determinism", "The same seed and input twice give the same save");
  determinism->add_option("--seed", seed, "Of the player");
  determinism->add_option("--seconds", sameSeconds, "Game seconds of each run (default: 300)");
  std::filesystem::path saveTo;
  determinism->add_option("--save-to", saveTo, "A file for the save, to compare with another build's");
  std::vector<uint64_t> campaignSeeds = {2, 3};
  CLI::App* campaign =
      app.add_subcommand("campaign", "The campaign's bot from a new profile, on each seed; then the road's nights");
  campaign->add_option("--seeds", campaignSeeds, "Which (default: 2 3)");
  CLI11_PARSE(app, argc, argv);

  try {
    if (saving->parsed()) return Soak::Saving(kills, seed);
    if (play->parsed()) return Soak::Play(seeds, hours, processes);
    if (playOne->parsed()) {
      const auto kind = save == "early"    ? Soak::StartSave::Early
                        : save == "middle" ? Soak::StartSave::Middle
                                           : Soak::StartSave::Late;
      return Soak::PlayOne(seed, kind, seconds, saves);
    }
    if (determinism->parsed()) return Soak::Determinism(seed, sameSeconds, saveTo);
    if (campaign->parsed()) return Soak::Campaign(campaignSeeds);
  } catch (const std::exception& error) {
    std::printf("the soak stopped: %s\n", error.what());
  }
  return 1;
}
