/*
 * Reads the command line into Options, then hands them to Play, which fills in the folders left
 * empty and runs the engine from the scene "Load". Failures travel as exceptions up to main, which
 * turns them into exit codes: 2 for a command line that does not parse, 1 for other standard
 * exceptions.
 */
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Profile.h"
#include "engine/system/Device.h"
#include "engine/system/Display.h"

namespace {

constexpr int SmallestSide = 64, LargestSide = 8192;

struct Options {
  EngineOptions Engine{.Title = "Duskward", .QuitsOnSignals = true};
  std::optional<int> Frames;
  std::string Screenshot;
};

// Takes "800x600" as 800 by 600. Text that does not split into exactly two parts, or a part that
// is no integer, counts as length 0 and so fails the same range test as a side that is too small.
Vec2i ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  const auto side = [&](size_t index) {
    const int64_t length = sides.size() == 2 ? Strings::ParseInteger(sides[index]).value_or(0) : 0;
    // Tested as 64 bits, before the cast to int could cut a huge number down to one in range.
    if (length < SmallestSide || length > LargestSide) {
      throw CLI::ValidationError("--size", Format("expected WxH, each from {0} to {1}", SmallestSide, LargestSide));
    }
    return static_cast<int>(length);
  };
  return {side(0), side(1)};
}

// A folder named on the command line: an empty name would quietly mean the default one.
std::string NamesAFolder(const std::string& folder) { return folder.empty() ? "an empty name names no folder" : ""; }

// The parser writes straight into `options`, and the --size callback keeps a reference to its
// engine part, so `options` must outlive the parse.
void Declare(CLI::App& app, Options& options) {
  EngineOptions& engine = options.Engine;
  app.add_option("--profile", engine.ProfileFolder, "Where saves and the log go (default: the user's data folder)")
      ->check(NamesAFolder)
      ->type_name("DIR");
  app.add_option("--content", engine.ContentFolder, "The content pack (default: beside the program)")
      ->check(NamesAFolder)
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&engine](const std::string& text) { engine.Size = ParseSize(text); },
         "The window's size (default: 1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", engine.Fullscreen, "Fill the screen");
  app.add_flag("--offline", engine.Offline, "Play as if there were no network");
  app.add_option("--seed", engine.Seed, "The seed of all chance")->type_name("N");
  app.add_flag("--headless", engine.Headless, "Run with no window and no sound, as fast as possible");
  app.add_option("--frames", options.Frames, "Quit after this many frames")
      ->check(CLI::Range(0, INT32_MAX).description(""))
      ->type_name("N");
  app.add_option("--screenshot", options.Screenshot, "Write the last frame as a PNG picture")->type_name("FILE");
  app.set_version_flag("--version", Format("Duskward {0}", Device::AppVersion()));
}

void Play(Options options) {
  if (options.Engine.ContentFolder.empty()) options.Engine.ContentFolder = Engine::DefaultContentFolder();
  if (options.Engine.ProfileFolder.empty()) options.Engine.ProfileFolder = Profile::DefaultFolder("duskward");
  Engine engine(options.Engine);
  Scene::Load("Load");
  engine.Run(options.Frames);
  // Taken while `engine` is still alive; it ends with this function.
  if (!options.Screenshot.empty() && !Renderer::Screenshot().SavePng(options.Screenshot)) {
    throw std::runtime_error("The screenshot could not be written to " + options.Screenshot);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Duskward, a squad survival shooter.", "duskward");
  // Declared outside the try, since the last handler still reads Headless.
  Options options;
  Declare(app, options);
  try {
    app.parse(argc, argv);
    Play(options);
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    // In CLI11 Success derives from ParseError, so this handler has to come first, or --help would
    // end with 2.
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "duskward: %s (see --help)\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "duskward: %s\n", error.what());
    if (!options.Engine.Headless) {
      // The line, as a sentence of its own.
      std::string sentence = error.what();
      // toupper is undefined for most negative values, which a plain char may hold, hence the
      // unsigned char.
      if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
      Display::ShowFailure("Duskward cannot start", sentence + ".");
    }
    return 1;
  }
}
