#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"

// The developer's log; messages use Format, and their formats are checked as they are compiled. An error is a fault in
// the code or the content pack, and fails any test that meets it. Bad outside input that the game copes with is a
// warning.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(CheckedFormat<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(Level::Debug, Format(format.Text, args...));
}
template <class... Args>
void Info(CheckedFormat<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(Level::Info, Format(format.Text, args...));
}
template <class... Args>
void Warning(CheckedFormat<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(Level::Warning, Format(format.Text, args...));
}
template <class... Args>
void Error(CheckedFormat<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(Level::Error, Format(format.Text, args...));
}

// Warnings and errors always go to the standard error stream; with a file open, everything goes there too.
void OpenFile(const std::string& path);
void CloseFile();
// The first few hundred messages of that level since the last call.
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

}  // namespace Log
