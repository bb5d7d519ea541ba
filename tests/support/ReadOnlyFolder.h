#pragma once

#include <filesystem>

// A folder that this thread may not write to while this lasts, as a folder of another account or a read-only disk
// would be: its permission bits forbid writing, and a thread of the superuser, who writes past those, gives up that
// right meanwhile. It is put back as it was.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::filesystem::path Folder;
  std::filesystem::perms Permissions;
  bool DroppedOverride = false;
};
