#pragma once

#include <filesystem>

#include "packer/sound/Wave.h"

// A scratch folder, for as long as one clip is being made, and the programs that work in it. A program that fails
// throws, with what it printed.
class Workbench {
 public:
  explicit Workbench(const std::filesystem::path& parent);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::string PathOf(std::string_view name) const { return Folder / name; }
  // Returns the file's path.
  std::string Put(std::string_view name, std::string_view bytes) const;
  // No shell is involved. Returns what it printed.
  std::string Run(std::vector<std::string> command) const;

  // `effects` is the end of a sox command line.
  Wave Synthesize(std::string_view effects) const;
  Wave Process(Wave wave, std::string_view effects) const;
  // The bytes of a clip: plain samples for a short one, which must start at once, and Vorbis for a streamed one.
  std::string Encode(const Wave& wave) const;

 private:
  std::string Sox(const Wave* input, std::string_view outputFormat, std::string_view effects) const;

  std::filesystem::path Folder;
};
