/*
 * Claims one folder for the process with a lock file and does all reading and writing of files
 * below it. Open takes the lock first, because the log and the preferences find their paths
 * through PathOf, which refuses to work without it; Close undoes this in reverse. System calls and
 * std::filesystem both report failure as std::system_error, which the functions here turn into a
 * ProfileError or a logged failure.
 */
#include "engine/storage/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Core.h"
#include "engine/storage/Preferences.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LockName = "lock";
constexpr std::string_view LogName = "log.txt";

// Turns the failure of a system call into an exception.
template <class Result>
Result Checked(Result result) {
  // errno is read at once, before another call can change it.
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// Owns one descriptor. It cannot be copied, as two owners would close the same number twice.
// O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program that this
// process starts.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : Descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0600))) {}
  ~OpenFile() { close(Descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() const {
    std::string bytes;
    char block[1 << 16];
    // A count of zero is the end of the file and ends the loop; a signal only repeats the read.
    while (const ssize_t count = Checked(TEMP_FAILURE_RETRY(read(Descriptor, block, sizeof block)))) {
      bytes.append(block, count);
    }
    return bytes;
  }
  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take fewer bytes than offered, so the rest is offered again.
      bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(Descriptor, bytes.data(), bytes.size()))));
    }
  }
  void Sync() const { Checked(fsync(Descriptor)); }
  // The system drops the lock with the process, so a crash leaves nothing to clear away.
  void Lock() const { Checked(flock(Descriptor, LOCK_EX | LOCK_NB)); }

 private:
  int Descriptor;
};

fs::path Root;
// Set exactly while a profile is open; Root means something only then.
std::optional<OpenFile> LockFile;

// The order matters. The bytes reach the disk before the rename, so the target's name never stands
// for half a file, and the folder is synced last so that the rename itself survives a power cut.
void WriteThrough(const fs::path& temporary, const fs::path& target, std::string_view bytes) {
  fs::create_directories(target.parent_path());
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  file.Sync();
  fs::rename(temporary, target);
  OpenFile(target.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Claim(const fs::path& folder) {
  try {
    fs::create_directories(folder);
    Checked(access(folder.c_str(), W_OK | X_OK));
    LockFile.emplace(folder / LockName, O_WRONLY | O_CREAT).Lock();
    // Absolute, so that a later change of the working directory does not move the profile.
    Root = fs::absolute(folder);
  } catch (const std::system_error& error) {
    // The file may have been opened before the lock was refused, and a set LockFile would pass for
    // an open profile.
    LockFile.reset();
    if (error.code() == std::errc::operation_would_block) {
      throw ProfileError(Format("another copy of the game is using the profile {0}", folder.string()));
    }
    throw ProfileError(Format("cannot write to the profile {0}: {1}", folder.string(), error.code().message()));
  }
}

}  // namespace

namespace Profile {

std::string DefaultFolder(std::string_view application) {
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / application;
  if (const char* home = std::getenv("HOME"); home && home[0]) return fs::path(home) / ".local/share" / application;
  throw ProfileError("there is no home folder to keep the profile in: name one with --profile");
}

void Open(const std::string& folder) {
  Close();
  Claim(folder);
  try {
    Log::OpenFile(PathOf(LogName));
    Preferences::Load();
  } catch (...) {
    Close();
    throw;
  }
}

void Close() {
  if (!LockFile) return;
  // The lock goes last: the flush in Unload still needs PathOf.
  Preferences::Unload();
  Log::CloseFile();
  LockFile.reset();
}

std::string PathOf(std::string_view name) {
  if (!LockFile) throw ProfileError("no profile is open");
  const fs::path path = fs::path(name).lexically_normal();
  // Normalizing comes first, so "a/../b" is accepted as "b", while "a/../../b" becomes "../b" and
  // is refused. An empty name fails has_filename before begin() is dereferenced.
  if (path.is_absolute() || !path.has_filename() || path == "." || *path.begin() == ".." ||
      name.find('\0') != name.npos) {
    throw ProfileError(Format("\"{0}\" is not a file of the profile", name));
  }
  return Root / path;
}

std::optional<std::string> Read(std::string_view name) {
  try {
    // A ProfileError from PathOf is no system_error and passes the handler below unchanged.
    return OpenFile(PathOf(name), O_RDONLY).ReadAll();
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return {};
    throw ProfileError(Format("cannot read {0}: {1}", PathOf(name), error.code().message()));
  }
}

bool Write(std::string_view name, std::string_view bytes, std::error_code* failure) {
  const std::string target = PathOf(name);
  const std::string temporary = target + ".new";
  try {
    WriteThrough(temporary, target, bytes);
    if (failure) failure->clear();
    return true;
  } catch (const std::system_error& error) {
    unlink(temporary.c_str());
    Log::Error("cannot write {0}: {1}", target, error.code().message());
    if (failure) *failure = error.code();
    return false;
  }
}

std::string SetAside(std::string_view name) {
  try {
    for (int number = 1;; ++number) {
      // Gives "preferences.json.damaged-1", then "-2" if that is taken, and so on.
      const std::string aside = Format("{0}.damaged-{1}", name, number);
      if (fs::exists(PathOf(aside))) continue;
      fs::rename(PathOf(name), PathOf(aside));
      return aside;
    }
  } catch (const std::system_error& error) {
    throw ProfileError(Format("cannot set the damaged {0} aside: {1}", PathOf(name), error.code().message()));
  }
}

}  // namespace Profile
