/*
 * Runs the packer from the command line: it reads the options, runs the steps, then the checks if
 * they are asked for, and prints the errors. It exits with 0 when there are none, 1 when there are
 * some and 2 on bad usage.
 */
#include <cstdio>
#include <cstdlib>

#include "packer/Pack.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto option = [&](std::string_view name) {
    const auto found = std::ranges::find(args, name);
    // An option given last, without a value, counts as left out.
    return found != args.end() && found + 1 != args.end() ? found[1] : "";
  };
  const Pack::Path sources = option("--sources"), output = option("--output");
  if (sources.empty() || output.empty()) {
    std::fputs("usage: duskward_pack --sources DIR --output DIR [--check]\n", stderr);
    return 2;
  }
  // The builds of all presets share one cache of rendered art and sound.
  const char* cache = std::getenv("DUSKWARD_PACK_CACHE");
  Pack pack(sources, output, cache ? Pack::Path(cache) : output / "../../pack-cache");

  pack.RunSteps();
  // Checks run only on a pack whose steps left no errors.
  if (pack.Errors().empty() && std::ranges::count(args, "--check") > 0) pack.RunChecks();
  for (const std::string& error : pack.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
  return pack.Errors().empty() ? 0 : 1;
}
