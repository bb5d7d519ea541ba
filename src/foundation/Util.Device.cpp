/*
 * Reads and writes small profile files, lists folders, and asks the device about its network and
 * clipboard. Reading, writing and removing all resolve their name through pathForDocumentsFile, so
 * they agree on where a file lies. The writers share one helper that turns a failed write into an
 * exception.
 */
#include "foundation/Util.Device.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Texture.h"
#include "engine/storage/Profile.h"
#include "engine/system/Device.h"
#include "foundation/Util.Time.h"

namespace fs = std::filesystem;

namespace {

void Write(const std::string& filename, std::string_view bytes, bool append = false) {
  std::ofstream file(Util::pathForDocumentsFile(filename), append ? std::ios::app : std::ios::trunc);
  // The flush forces buffered bytes out here, so a late failure is seen by the test; the
  // destructor would swallow it.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + filename);
}

}  // namespace

namespace Util {

bool IsNetworkAble(bool onlyWifi) {
  return onlyWifi ? Device::Reachability() == Device::Network::Local : Device::Reachability() != Device::Network::None;
}

void Clipboard(const std::string& value) {
  Device::SetClipboard(value);
  Log::Debug("copy clipboard data\n{0}", value);
}

std::vector<std::string> GetFileNames(const std::string& path, std::string_view filter, std::string_view filterExt) {
  std::vector<std::string> names;
  // Taking an error code makes a folder that cannot be opened give an empty list instead of an
  // exception.
  std::error_code absent;
  for (const auto& entry : fs::directory_iterator(path, absent)) {
    const std::string name = entry.path().stem();
    // The extension of a path includes its dot, so the caller passes "png" and not ".png".
    if (entry.path().extension() == Format(".{0}", filterExt) && Strings::Contains(name, filter)) names.push_back(name);
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

std::string pathForDocumentsFile(const std::string& filename) {
  // "../other/save.txt" becomes "save.txt" before the profile path is built.
  return Profile::PathOf(fs::path(filename).filename().string());
}
// Removing a file that does not exist is not an error.
void RemoveFile(const std::string& filename) { fs::remove(pathForDocumentsFile(filename)); }

std::string LoadText(const std::string& filename) {
  return (std::ostringstream() << std::ifstream(pathForDocumentsFile(filename)).rdbuf()).str();
}

void WriteStringToFile(const std::string& filename, std::string_view str) { Write(filename, Format("{0}\n", str)); }

void WriteTxtFile(const std::string& filename, std::string_view contents, bool writeDate, bool append) {
  // The date line goes before the contents, so when appending, each block gets its own heading.
  const std::string date = writeDate ? GetLocalTimeText(MsToDateTime(Clock::UtcMs())) + "\n" : "";
  Write(filename, date + std::string(contents), append);
  Log::Debug("[WriteTxtFile] {0}", pathForDocumentsFile(filename));
}

// The texture's name is the file name, so a second texture of the same name replaces the first
// picture.
void SavePNG(const Texture& texture) { Write(Format("{0}.png", texture.Name), texture.Read().ToPng()); }

}  // namespace Util
