#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

// The developer's log; messages use Format. An error is a fault in the code or the content pack, and fails any
// test that meets it. Bad outside input that the game copes with is a warning.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(std::string_view format, const Args&... args) {
  Write(Level::Debug, Format(format, args...));
}
template <class... Args>
void Info(std::string_view format, const Args&... args) {
  Write(Level::Info, Format(format, args...));
}
template <class... Args>
void Warning(std::string_view format, const Args&... args) {
  Write(Level::Warning, Format(format, args...));
}
template <class... Args>
void Error(std::string_view format, const Args&... args) {
  Write(Level::Error, Format(format, args...));
}

// Warnings and errors always go to the standard error stream; with a file open, everything goes there too.
void OpenFile(const std::string& path);
void CloseFile();
// The first few hundred messages of that level since the last call.
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

}  // namespace Log
