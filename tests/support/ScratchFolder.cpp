/*
 * Makes a uniquely named folder and deletes it at the end of its owner's life.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "duskward-XXXXXX";
  // Replaces the six X's in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  Folder = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

void ScratchFolder::Write(const fs::path& name, std::string_view bytes) const {
  fs::create_directories((Folder / name).parent_path());
  std::ofstream(Folder / name, std::ios::binary) << bytes;
}
