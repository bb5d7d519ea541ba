#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// Its text is one line that a player can act on.
struct ProfileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder that holds everything the game writes for one player: saves, the log, the stand-in services' files.
// Files are named relative to it ("cloud/users.json"); a name that would leave it throws ProfileError.
namespace Profile {

// `application` in the user's XDG data folder.
std::string DefaultFolder(std::string_view application);

// Makes the folder, locks it, starts its log file and loads the preferences. Throws ProfileError when the folder is
// not writable or another copy of the game has it.
void Open(const std::string& folder);
// Flushes the preferences and releases the folder. Harmless when none is open.
void Close();

std::string PathOf(std::string_view name);

// None when there is no such file. Throws ProfileError when there is one that cannot be read.
std::optional<std::string> Read(std::string_view name);

// Atomic and durable: after a crash or a power cut the file is the old one or the new one, whole. A failure keeps the
// old one, is logged as an error and gives false, with its cause in `failure` when one is given.
[[nodiscard]] bool Write(std::string_view name, std::string_view bytes, std::error_code* failure = nullptr);

// Renames a damaged file to a name not yet taken, which it returns, so that nothing overwrites what may be rescued.
// Throws ProfileError when it cannot.
std::string SetAside(std::string_view name);

}  // namespace Profile
