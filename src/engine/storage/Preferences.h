#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Texts by key that outlive the process, kept in one file of the profile.
namespace Preferences {

inline constexpr std::string_view FileName = "preferences.json";

// Empty when absent.
std::string Get(std::string_view key);
// In memory until the next flush.
void Set(std::string_view key, std::string value);

// Writes what has changed, atomically and durably. On failure the file keeps the old values, an error is logged, and
// the next flush tries again.
bool Flush();
// Why the last flush failed; empty once one has succeeded.
std::error_code FlushFailure();

// For Profile. Loading sets an unreadable file aside and starts empty; unloading flushes first.
void Load();
void Unload();

}  // namespace Preferences
