#pragma once

#include <filesystem>
#include <string_view>

// An empty temporary folder, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder; }
  void Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path Folder;
};
