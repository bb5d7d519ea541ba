#include <cstdio>
#include <filesystem>

#include "gallery/Gallery.h"
#include "support/ScratchFolder.h"

namespace {

EngineOptions OptionsFor(const ScratchFolder& profile) {
  return {.ContentFolder = Engine::DefaultContentFolder(),
          .ProfileFolder = profile.Path(),
          .Headless = true,
          .Seed = 1,
          .StartUtcMs = 1'750'000'000'000};
}

// False when no page matched or one of them logged an error.
bool WritePages(const std::string& folder, const std::vector<std::string>& filters) {
  std::filesystem::create_directories(folder);
  const auto pages = [] {
    const ScratchFolder profile;
    const Engine engine(OptionsFor(profile));
    return GalleryPage::All();
  }();
  int matched = 0;
  for (const auto& [name, body] : pages) {
    const auto matches = [&name](const std::string& filter) { return Strings::Contains(name, filter); };
    if (!filters.empty() && std::ranges::none_of(filters, matches)) continue;
    ++matched;
    try {
      const ScratchFolder profile;
      Gallery gallery(OptionsFor(profile), folder, name);
      body(gallery);
    } catch (const std::exception& error) {
      Log::Error("Page {0}: {1}", name, error.what());
    }
  }
  if (matched == 0) Log::Error("No page of the gallery has such a name");
  return Log::TakeErrors().empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fputs("usage: duskward_gallery DIR [PART OF A PAGE'S NAME]...\n", stderr);
    return 2;
  }
  try {
    return WritePages(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
