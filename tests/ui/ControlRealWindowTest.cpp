#include "packer/Pack.h"
#include "support/Arena.h"
#include "ui/UIWindowControl.h"

namespace {

// A display of its own, so that tests side by side never share one.
constexpr const char* RealDisplay =
    "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null xvfb-run -a -n $(($$ % 500 + 600))";

bool HasRealDisplay() { return std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") == 0; }

// The game's own window on an X server, with keys pressed on the keyboard: the stick's D and the fire button's Space
// held together.
TEST(ControlsInARealWindow, MoveAndFireAtOnceByKeys) {
  if (!HasRealDisplay()) GTEST_SKIP() << "needs xvfb-run and xdotool";
  ScratchFolder folder;
  // The half in the window runs whole, not as a share of the tests.
  folder.Write("script", R"script(exec >output 2>&1
    unset GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX
    "$1/duskward_tests" --gtest_also_run_disabled_tests --gtest_filter='RealControls.*' & child=$!
    until [ -e ready ]; do kill -0 $child || exit 1; sleep 0.05; done
    window=$(xdotool search --sync --name RealControls)
    xdotool windowfocus --sync $window
    xdotool keydown d keydown space
    sleep 2
    xdotool keyup space keyup d
    wait $child)script");
  const std::string programs = Pack::Path(Engine::DefaultContentFolder()).parent_path();
  const int status = std::system(
      Format("cd '{0}' && timeout 120 {1} sh script '{2}'", folder.Path().string(), RealDisplay, programs).c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(folder.Path() / "output");
}

// The other half of the test above, in a process of its own, since a process has one window.
class RealControls : public Arena {
 protected:
  RealControls() {
    Options.Title = "RealControls";
    Options.Headless = false;
    Options.Size = {960, 540};
  }
};

TEST_F(RealControls, DISABLED_WalkAndShoot) {
  Begin();
  UseControls();
  SpawnDummy({0, 5});
  GetEngine().Run(2);
  ASSERT_TRUE(Screenshot().SavePng("ready"));

  const Ref<TeamChar> leader = Leader();
  const float fromX = PosOf(leader).x;
  const int full = leader->CurAmmo();
  bool movedWhileFiring = false;
  // A few frames at a time, since each run starts its clock afresh.
  for (int turn = 0; turn < 300 && !movedWhileFiring; ++turn) {
    GetEngine().Run(6);
    movedWhileFiring =
        UIWindowControl::This->IsPressShoot && PosOf(leader).x > fromX + 0.5f && leader->CurAmmo() < full;
  }
  EXPECT_TRUE(movedWhileFiring) << "moved " << PosOf(leader).x - fromX << ", fired " << full - leader->CurAmmo();
  for (int turn = 0; turn < 300 && UIWindowControl::This->IsPressShoot; ++turn) GetEngine().Run(6);
  EXPECT_FALSE(UIWindowControl::This->IsPressShoot) << "the keys were let go";
}

}  // namespace
