/*
 * Finds and reads the files of one content pack below packFolder. Open checks each file against
 * the sizes in the manifest before it accepts the folder; after that, lookups build their file
 * name through FileOf, and a failed lookup gives nothing instead of throwing.
 */
#include "engine/storage/Resources.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace {

std::string packFolder;

bool StaysInside(std::string_view path) {
  if (path.find('\0') != path.npos) return false;
  // Each step between slashes must be a real name: "Data/ItemInfo" passes, while "../x", "/etc"
  // and "a//b" fail, the last two for an empty step.
  return std::ranges::none_of(Strings::Split(path, '/'),
                              [](const std::string& step) { return step.empty() || step == "." || step == ".."; });
}

fs::path FileOf(std::string_view path, std::string_view kind) {
  // The empty path of a refused name exists nowhere, so Exists gives false and Read gives none
  // without a check of their own.
  return StaysInside(path) ? fs::path(packFolder) / Format("{0}.{1}", path, kind) : fs::path();
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

}  // namespace

namespace Resources {

void Open(const std::string& folder) {
  const auto manifest = ReadWhole(fs::path(folder) / ManifestName);
  if (!manifest) throw std::runtime_error(Format("there is no content pack in {0}", folder));
  try {
    const Json sizes = Json::Parse(*manifest);
    for (const auto& [file, size] : sizes.Members()) {
      std::error_code error;
      // For a missing file file_size gives the largest unsigned value, which the cast turns into
      // -1. That differs from any real size, so absence and a wrong length are caught by one
      // comparison.
      if (static_cast<int64_t>(fs::file_size(fs::path(folder) / file, error)) != size.AsInt64()) size.Reject(file);
    }
  } catch (const JsonError& error) {
    throw std::runtime_error(Format("the content pack in {0} is damaged: {1}", folder, error.what()));
  }
  // Set only after every check, so a failed Open leaves the former folder in use.
  packFolder = folder;
}

void OpenUnchecked(const std::string& folder) { packFolder = folder; }
const std::string& Folder() { return packFolder; }

bool Exists(std::string_view path, std::string_view kind) {
  std::error_code error;
  return fs::is_regular_file(FileOf(path, kind), error);
}

std::optional<std::string> Read(std::string_view path, std::string_view kind) { return ReadWhole(FileOf(path, kind)); }

std::vector<std::string> List(std::string_view folder, std::string_view kind) {
  std::vector<std::string> paths;
  if (!folder.empty() && !StaysInside(folder)) return paths;
  std::error_code error;
  // A folder that cannot be opened gives an empty range, and so an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(packFolder) / folder, error)) {
    if (entry.path().extension() != Format(".{0}", kind)) continue;
    // "<pack>/Data/ItemInfo.txt" becomes "Data/ItemInfo", which Read takes back with the same
    // kind.
    paths.push_back(entry.path().lexically_relative(packFolder).replace_extension().generic_string());
  }
  // The file system lists entries in no set order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace Resources
