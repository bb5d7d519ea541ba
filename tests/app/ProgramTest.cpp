#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "packer/Pack.h"
#include "support/EngineTest.h"

namespace {

// A display of its own: tests run side by side, and two servers asking for the first free number at once can both be
// given the same one, so each starts its search at a number of its own.
constexpr const char* RealDisplay =
    "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null xvfb-run -a -n $(($$ % 500 + 100))";

// Runs shell scripts in an empty folder, where $game is the built program.
class Program : public testing::Test {
 protected:
  int Shell(const std::string& script, const std::string& wrapper = "") {
    // A test program started from here runs all that it is asked for, not the share of this one.
    folder.Write("script",
                 "exec >output 2>&1\nunset GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX\ngame=\"$1/duskward\"\n"
                 "tests=\"$1/duskward_tests\"\n" +
                     script);
    const std::string programs = Pack::Path(Engine::DefaultContentFolder()).parent_path();
    const int status = std::system(
        Format("cd '{0}' && timeout 120 {1} sh script '{2}'", folder.Path().string(), wrapper, programs).c_str());
    return WEXITSTATUS(status);
  }
  std::string Read(const char* name) const { return ReadFile(folder.Path() / name); }

  ScratchFolder folder;
};

TEST_F(Program, DrawsItsFirstSceneWithoutADisplay) {
  ASSERT_EQ(Shell(R"("$game" --profile p --headless --size 320x200 --frames 60 --screenshot shot.png)"), 0)
      << Read("output");
  const Bitmap picture = Bitmap::FromPng(Read("shot.png")).value();
  EXPECT_EQ(picture.Width, 320);
  EXPECT_NE(picture.Pixels, Bitmap(320, 200, picture.Pixels[0]).Pixels);
}

TEST_F(Program, BadInputGivesOneLineAndAFailure) {
  folder.Write("damaged/manifest.json", "{");
  const std::pair<const char*, const char*> cases[] = {
      {R"("$game" --jump)", "--jump"},
      {R"("$game" --size 12)", "--size"},
      {R"("$game" --headless --profile p --content nowhere)", "nowhere"},
      {R"("$game" --headless --profile p --content damaged)", "damaged"},
      {R"("$game" --headless --profile script/p)", "script/p"},
      {R"("$game" --headless --profile '')", "--profile"},
      {R"("$game" --headless --profile p --frames 1 --screenshot no/shot.png)", "no/shot.png"},
      {R"(SDL_VIDEODRIVER=dummy "$game" --profile p)", "OpenGL"},
      {R"(SDL_VIDEODRIVER=offscreen "$game" --profile p)", "no display"},
  };
  for (const auto& [command, mention] : cases) {
    EXPECT_THAT(Shell(command), testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(Read("output"),
                testing::AllOf(testing::HasSubstr(mention), testing::MatchesRegex("duskward: [^\n]*\n")));
  }
}

// Started from the desktop's menu, with no terminal to read, the player sees why the game cannot go on: a box over the
// desktop says what the error stream says, and the game ends with a failure once it is answered. A table of the pack
// damaged in place, so that every file keeps its size, stops the game as a file cut short would.
TEST_F(Program, AFailureAtTheStartIsShownInAWindow) {
  const int status = Shell(R"script(
    cp -r "$1/content" pack
    printf '~~~~~~~~~~~~~~~~' | dd of=pack/Data/ItemInfo.txt bs=1 seek=64 conv=notrunc status=none
    # The box's title is UTF-8, which xdotool's search by name does not read. A busy display can refuse a look, which
    # the next one makes up for, so what xdotool says of it is not the game's output.
    box() {
      for window in $(xdotool search --maxdepth 1 --class '' 2>/dev/null); do
        [ "$(xdotool getwindowname $window 2>/dev/null)" = 'Duskward cannot start' ] && echo $window && return
      done
      return 1
    }
    for options in "--profile p --content pack" "--profile script/p"; do
      "$game" $options --size 320x200 2>>errors & child=$!
      until window=$(box); do kill -0 $child 2>/dev/null || { cat errors; exit 1; }; sleep 0.1; done
      xdotool windowfocus --sync $window key Return
      wait $child && exit 1 || echo "ended with $?"
    done
    cat errors
    test ! -e p/preferences.json)script",
                           RealDisplay);
  EXPECT_EQ(status, 0) << Read("output");
  EXPECT_THAT(Read("output"), testing::AllOf(testing::HasSubstr("ended with 1\nended with 1\n"),
                                             testing::HasSubstr("is damaged: Data/ItemInfo failed its check"),
                                             testing::HasSubstr("cannot write to the profile script/p")));
}

TEST_F(Program, KeepsASecondCopyOutAndQuitsCleanlyOnASignal) {
  const int status = Shell(R"script(
    "$game" --headless --profile p --size 64x64 --screenshot last.png & first=$!
    until [ -e p/log.txt ]; do sleep 0.05; done
    "$game" --headless --profile p --frames 1 && echo second copy ran
    kill -TERM $first && wait $first && test -s last.png)script");
  EXPECT_EQ(status, 0) << Read("output");
  EXPECT_THAT(Read("output"), testing::Not(testing::HasSubstr("second copy ran")));
}

TEST_F(Program, ARealWindowTakesTheMouseKeysAndAResize) {
  const int status = Shell(R"script(
    "$tests" --gtest_also_run_disabled_tests --gtest_filter='RealWindow.*' & child=$!
    until [ -e ready ]; do kill -0 $child || exit 1; sleep 0.05; done
    window=$(xdotool search --sync --name RealWindow)
    xdotool windowfocus --sync $window windowsize --sync $window 700 400
    xdotool mousemove --window $window 100 50 click 1 key Escape
    wait $child)script",
                           RealDisplay);
  EXPECT_EQ(status, 0) << Read("output");
}

TEST_F(Program, AFirstStartIsClickedThroughInARealWindow) {
  const int status = Shell(R"script(
    "$game" --profile p --size 640x360 & child=$!
    window=$(xdotool search --sync --name Duskward)
    xdotool windowfocus --sync $window
    until grep -qs 'scene Spec' p/log.txt; do kill -0 $child || exit 1; sleep 0.05; done
    until grep -qs 'scene Intro' p/log.txt; do xdotool mousemove --window $window 320 180 click 1; sleep 0.3; done
    kill -TERM $child && wait $child && ! grep ' error: ' p/log.txt)script",
                           RealDisplay);
  EXPECT_EQ(status, 0) << Read("output");
}

// The other half of ARealWindowTakesTheMouseKeysAndAResize, which runs it in a process of its own: a process has only
// one window.
class RealWindow : public EngineTest {
 protected:
  RealWindow() {
    Options.Title = "RealWindow";
    Options.Headless = false;
    Options.Size = {640, 360};
  }
};

TEST_F(RealWindow, DISABLED_SeesAClickAndTheBackKey) {
  Scene::Load("Sample");
  GetEngine().Run(2);
  ASSERT_TRUE(Screenshot().SavePng("ready"));
  std::optional<Vec2> clicked;
  for (int frame = 0; frame < 3000 && !(clicked && Input::WasBackReleased()); ++frame) {
    GetEngine().Run(1);
    if (!Input::Touches().empty()) clicked = Input::Touches()[0].Position;
  }
  EXPECT_TRUE(Input::WasBackReleased());
  EXPECT_EQ(Screen::Size(), Vec2(700, 400));
  EXPECT_EQ(clicked, Vec2(100.5f, 349.5f));
}

}  // namespace
