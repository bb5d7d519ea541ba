/*
 * Runs the gallery from the command line, either writing pictures or checking the layout of
 * labels. main reads the options, takes the folder and leaves the rest as filters; WritePages then
 * runs every page that matches, each with a profile and a Gallery of its own. The exit code is 0
 * when all went well, 1 for a failure and 2 for wrong usage.
 */
#include <cstdio>
#include <filesystem>

#include "data/Enums.h"
#include "gallery/Gallery.h"
#include "support/ScratchFolder.h"

namespace {

// The seed and the start time are fixed, so that runs do not differ by chance or by the clock.
EngineOptions OptionsFor(const ScratchFolder& profile) {
  return {.ContentFolder = Engine::DefaultContentFolder(),
          .ProfileFolder = profile.Path(),
          .Headless = true,
          .Seed = 1,
          .StartUtcMs = 1'750'000'000'000};
}

// False when no page matched or one of them logged an error.
bool WritePages(const std::string& folder, const std::vector<std::string>& filters, Gallery::Mode mode,
                std::optional<eLanguage> language) {
  if (mode == Gallery::Mode::Pictures) std::filesystem::create_directories(folder);
  // The pages are listed while an engine is alive. Leaving the lambda ends that engine, and then
  // its folder, before the first page makes its own.
  const auto pages = [] {
    const ScratchFolder profile;
    const Engine engine(OptionsFor(profile));
    return GalleryPage::All();
  }();
  int matched = 0;
  for (const auto& [name, body] : pages) {
    const auto matches = [&name](const std::string& filter) { return Strings::Contains(name, filter); };
    // No filters means every page; with several, matching one is enough.
    if (!filters.empty() && std::ranges::none_of(filters, matches)) continue;
    ++matched;
    // A page that throws is logged and the rest still run.
    try {
      const ScratchFolder profile;
      Gallery gallery(OptionsFor(profile), folder, name, mode, language);
      body(gallery);
    } catch (const std::exception& error) {
      Log::Error("Page {0}: {1}", name, error.what());
    }
  }
  if (matched == 0) Log::Error("No page of the gallery has such a name");
  // Takes in all that was logged as an error, including the two messages above, so one bad page
  // fails the run.
  return Log::TakeErrors().empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto flag = [&args](std::string_view name) { return !args.empty() && args.front() == name; };
  Gallery::Mode mode = Gallery::Mode::Pictures;
  std::optional<eLanguage> language;
  // The options may come in either order but must precede the folder. An unknown language is not
  // consumed, so it ends the loop and its leading dash brings up the usage below.
  for (;;) {
    if (flag("--layout")) {
      mode = Gallery::Mode::Layout;
      args.erase(args.begin());
    } else if (flag("--language") && args.size() >= 2 && EnumFromName<eLanguage>(args[1])) {
      language = EnumFromName<eLanguage>(args[1]);
      args.erase(args.begin(), args.begin() + 2);
    } else {
      break;
    }
  }
  const bool wantsFolder = mode == Gallery::Mode::Pictures;
  if ((wantsFolder && args.empty()) || (!args.empty() && args.front().starts_with('-'))) {
    std::fputs(
        "usage: duskward_gallery [--language NAME] DIR [PART OF A PAGE'S NAME]...\n"
        "       duskward_gallery [--language NAME] --layout [PART OF A PAGE'S NAME]...\n"
        "The first writes each page's pictures to DIR. The second writes none: it fails on any label that\n"
        "overflows its box or lacks a glyph. NAME is a language such as ENG, DEU or THA; without it the\n"
        "language follows the locale (LC_ALL, LANG), as the game does on a first start.\n",
        stderr);
    return 2;
  }
  try {
    const std::string folder = wantsFolder ? args.front() : std::string();
    // With pictures, "out Title World" writes to out and filters by Title and World; with --layout
    // the first word is already a filter.
    const std::vector<std::string> filters(args.begin() + (wantsFolder ? 1 : 0), args.end());
    return WritePages(folder, filters, mode, language) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
