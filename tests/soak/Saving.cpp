// Saving that is cut short. A child process, forked from a running game, saves in a loop until it is killed; or it
// saves once onto a disk that fills up part way through the file, or into a profile that cannot be written to. Each
// time the game then starts afresh on the same profile, and must find the save it had before, or a newer one, whole.
// Then saves with one bad field: the next start must keep all the rest.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "foundation/tables/DataSecurity.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/save/User.h"
#include "soak/Soak.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

int Count() { return USER::Data()->TotalPlayCount; }

// What a start of the game reads: the profile's files afresh, then the player's state from them.
void NextStart(const fs::path& folder) {
  Profile::Open(folder);
  User::Clear();
  User::Create();
}

// Anything that the start found broken: a store or a save set aside, a warning, an error.
std::vector<std::string> Damage(const fs::path& folder) {
  std::vector<std::string> found = Log::TakeErrors();
  for (const std::string& warning : Log::TakeWarnings()) found.push_back(warning);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.find("damaged") != name.npos || name.starts_with("unreadable-save-"))
      found.push_back("kept aside: " + name);
  }
  return found;
}

template <class Work>
pid_t Fork(Work work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) _exit(work());
  return child;
}

int ExitStatus(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace Soak {

int Saving(int kills, uint64_t seed) {
  const ScratchFolder scratch;
  const fs::path folder = scratch.Path() / "profile";
  Game game(folder);
  game.Step(2);
  std::mt19937_64 random(seed);
  int failures = 0, newer = 0;
  const auto fail = [&](std::string_view what, const std::vector<std::string>& found) {
    ++failures;
    std::printf("saving: %.*s (repeat with --seed %llu)\n", int(what.size()), what.data(),
                static_cast<unsigned long long>(seed));
    for (const std::string& line : found) std::printf("  %s\n", line.c_str());
  };

  for (int round = 0; round < kills && failures < 5; ++round) {
    USER::Data()->TotalPlayCount = Count() + 1;
    User::Inst()->SaveData(true);
    const int before = Count();
    const pid_t child = Fork([] {
      for (;;) {
        ++USER::Data()->TotalPlayCount;
        User::Inst()->SaveData(true);
      }
      return 0;
    });
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    NextStart(folder);
    if (const std::vector<std::string> found = Damage(folder); !found.empty() || Count() < before) {
      fail(Format("kill {0}: the save had {1} plays, the next start {2}", round + 1, before, Count()), found);
    }
    newer += Count() > before;
  }

  // The file may be cut at any length: before its first byte, inside it, one byte short.
  const int64_t whole = static_cast<int64_t>(fs::file_size(folder / Preferences::FileName));
  int fullDisks = 0;
  for (const int64_t room : {int64_t{0}, int64_t{1}, whole / 2, whole - 1}) {
    const int before = Count();
    const pid_t child = Fork([room] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
      setrlimit(RLIMIT_FSIZE, &limit);
      USER::Data()->TotalPlayCount += 1000;
      // A write that could not be made is reported as a full disk, and logged as the one error.
      return User::Inst()->SaveAsked() == SaveOutcome::DiskFull && Log::TakeErrors().size() == 1 ? 0 : 1;
    });
    if (ExitStatus(child) != 0) {
      fail(Format("a disk with {0} bytes free: the failed save was not reported as a full disk", room), {});
    }
    NextStart(folder);
    if (const std::vector<std::string> found = Damage(folder); !found.empty() || Count() != before) {
      fail(Format("a disk with {0} bytes free: the save had {1} plays, the next start {2}", room, before, Count()),
           found);
    }
    ++fullDisks;
  }

  // A profile that cannot be written to: the save the player asks for says why, and the one before stays.
  int readOnly = 0;
  {
    const int before = Count();
    const pid_t child = Fork([&folder] {
      const ReadOnlyFolder locked(folder);
      USER::Data()->TotalPlayCount += 1000;
      const SaveOutcome outcome = User::Inst()->SaveAsked();
      return outcome == SaveOutcome::NotAllowed && Log::TakeErrors().size() == 1 ? 0 : 1;
    });
    if (ExitStatus(child) != 0) fail("a read-only profile: the failed save was not reported as such", {});
    NextStart(folder);
    if (const std::vector<std::string> found = Damage(folder); !found.empty() || Count() != before) {
      fail(Format("a read-only profile: the save had {0} plays, the next start {1}", before, Count()), found);
    }
    ++readOnly;
  }

  // One field that cannot be read costs that field: the next start keeps the rest, names it, and sets nothing aside.
  int badFields = 0;
  const std::pair<const char*, Json> bad[] = {{"Level", "abc"}, {"HP", 1e30}, {"Exp", Json::List()}};
  for (const auto& [field, value] : bad) {
    const int before = Count();
    Json save = Json::Parse(User::Inst()->SaveJson(false, false));
    save.Find("CharList")->EditItems().front().Set(field, value);
    const DataSecurity security = DataSecurity::FromSettings("Save");
    Preferences::Set(User::PreferenceKey, Util::EncryptString(save.Dump(), security.Key, security.IV));
    if (!Preferences::Flush()) fail(Format("a save with a bad {0} could not be written", field), {});
    NextStart(folder);
    std::vector<std::string> found = Damage(folder);
    const std::string named = Format("field CharList.{0} cannot be read", field);
    const bool told = std::erase_if(found, [&](const std::string& line) { return Strings::Contains(line, named); });
    if (!told || !found.empty() || Count() != before) {
      if (!told) found.push_back("no warning named CharList." + std::string(field));
      fail(Format("a save with a bad {0}: the save had {1} plays, the next start {2}", field, before, Count()), found);
    }
    ++badFields;
  }

  std::printf(
      "saving: %d kills during saving (%d found the newer save), %d full disks, %d read-only profile, %d saves with a "
      "bad field, %d broken or lost saves\n",
      kills, newer, fullDisks, readOnly, badFields, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace Soak
