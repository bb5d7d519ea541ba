#pragma once

#include "engine/Core.h"

class Texture;

// The network, the clipboard, and small files in the player's profile.
namespace Util {

bool IsNetworkAble(bool onlyWifi = false);
void Clipboard(const std::string& value);

// The names, without their extension, of a folder's files of that kind whose names contain `filter`.
std::vector<std::string> GetFileNames(const std::string& path, std::string_view filter, std::string_view filterExt);
// Only the last piece of `filename` counts, so it cannot lead out of the profile.
std::string pathForDocumentsFile(const std::string& filename);
void RemoveFile(const std::string& filename);
// Where a picture taken in the game is kept: the profile, as for every file the game writes.
inline std::string GetPathCamera(const std::string& filename) { return pathForDocumentsFile(filename); }
// Empty when there is no such file.
std::string LoadText(const std::string& filename);
// These throw when the file cannot be written.
void WriteStringToFile(const std::string& filename, std::string_view str);
void WriteTxtFile(const std::string& filename, std::string_view contents, bool writeDate, bool append);
void SavePNG(const Texture& texture);

}  // namespace Util
