/*
 * Checks that preferences survive reopening, failed writes, damaged files and a killed process,
 * and that a profile folder admits one process at a time. The tests work in a scratch folder;
 * Reopen opens the same profile again, so that later reads come from disk. Fork runs work in a
 * second process where one has to die or compete for the folder.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  void TearDown() override {
    Profile::Close();
    // A test that provokes an error must take it from the log itself, or it fails here.
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
  }
  void Reopen() { Profile::Open(Folder.Path() / "profile"); }

  // Runs in a second process, which never returns to the tests.
  template <class Work>
  static pid_t Fork(Work work) {
    const pid_t child = fork();
    // Unlike exit, _exit skips exit handlers and does not write out the buffers inherited from the
    // parent.
    if (child == 0) _exit(work());
    return child;
  }

  ScratchFolder Folder;
};

TEST_F(Storage, PreferencesOutliveTheRun) {
  EXPECT_EQ(Preferences::Get("Name"), "");
  Preferences::Set("Name", "황혼 \"one\"\n");
  Reopen();
  EXPECT_EQ(Preferences::Get("Name"), "황혼 \"one\"\n");
  Profile::Open(Folder.Path() / "another");
  EXPECT_EQ(Preferences::Get("Name"), "");
}

TEST_F(Storage, AFailedFlushKeepsTheOldValueIsReportedAndIsTriedAgain) {
  Preferences::Set("Save", "old");
  ASSERT_TRUE(Preferences::Flush());
  const std::optional<std::string> before = Profile::Read(Preferences::FileName);

  // Writes to /dev/full fail as if the disk were full, so the flush fails on its temporary file
  // and the real one stays as it was.
  fs::create_symlink("/dev/full", Profile::PathOf("preferences.json.new"));
  Preferences::Set("Save", "new");
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
  EXPECT_EQ(Profile::Read(Preferences::FileName), before);

  // Nothing was set since the failure, so the value must still have been waiting to be saved.
  EXPECT_TRUE(Preferences::Flush());
  Reopen();
  EXPECT_EQ(Preferences::Get("Save"), "new");
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
  // In turn: JSON cut short, an empty file, a list instead of an object, and a number where a text
  // belongs.
  const std::vector<std::string> damaged = {R"({"Save": "cut sho)", "", "[1]", R"({"Save": 7})"};
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(Profile::Write(Preferences::FileName, bytes));
    Reopen();
    EXPECT_EQ(Preferences::Get("Save"), "");
    Preferences::Set("Save", "fresh");
    EXPECT_TRUE(Preferences::Flush());
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(Profile::Read(Format("preferences.json.damaged-{0}", i + 1)), damaged[i]);
  }
}

TEST_F(Storage, AKillDuringAFlushLeavesAWholeValue) {
  constexpr size_t Size = 200'000;
  Preferences::Set("Save", std::string(Size, 'a'));
  for (int trial = 0; trial < 8; ++trial) {
    ASSERT_TRUE(Preferences::Flush());
    const pid_t child = Fork([] {
      for (int i = 0; Preferences::Flush(); ++i) Preferences::Set("Save", std::string(Size, "bc"[i % 2]));
      return 1;
    });
    // The kill comes 3 ms after the fork in the first trial and 19.1 ms in the last, to hit
    // different moments of a flush.
    usleep(3000 + 2300 * trial);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Reopen();
    const std::string save = Preferences::Get("Save");
    ASSERT_EQ(save.size(), Size);
    // Each saved value repeats one letter, so a mixture would betray a half-finished write.
    EXPECT_EQ(save.find_first_not_of(save[0]), save.npos);
  }
}

TEST_F(Storage, ASecondCopyIsRefused) {
  const pid_t child = Fork([this] {
    try {
      Reopen();
    } catch (const ProfileError& error) {
      return Strings::Contains(error.what(), "another copy") ? 0 : 2;
    }
    return 1;
  });
  // Exit code 0 means the expected refusal, 1 that the profile opened, and 2 another error.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

TEST_F(Storage, NamesStayInsideAndAnUnwritableFolderIsRefused) {
  for (const char* name : {"../x", "a/../../x", "/tmp/x", "", "."}) {
    EXPECT_THROW(Profile::PathOf(name), ProfileError) << name;
  }
  // A folder cannot be made below a plain file, whatever the user's permissions.
  ASSERT_TRUE(Profile::Write("cloud/file", "x"));
  EXPECT_THROW(Profile::Open(Profile::PathOf("cloud/file/below")), ProfileError);
}

}  // namespace
