/*
 * Feeds raw finger and key events into Input and checks what each frame then reports. Events may
 * arrive faster than frames, so the tests step one frame at a time and read the touches after
 * each.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Fingers = EngineTest;

TEST_F(Fingers, TwoTapsWithinOneFrameAreBothSeenWhole) {
  for (const float x : {10.0f, 20.0f}) {
    Input::PressFinger(0, {x, 0});
    Input::MoveFinger(0, {x, 5});
    Input::ReleaseFinger(0);
  }
  // The move is folded into the lift, so each tap takes two frames, and the second waits until the
  // first has ended.
  const TouchPoint expected[] = {{0, TouchPhase::Began, {10, 0}},
                                 {0, TouchPhase::Ended, {10, 5}},
                                 {0, TouchPhase::Began, {20, 0}},
                                 {0, TouchPhase::Ended, {20, 5}}};
  for (const TouchPoint& touch : expected) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, touch.Phase);
    EXPECT_EQ(Input::Touches()[0].Position, touch.Position);
  }
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Fingers, MoveIndependentlyAndAreCancelledByAPause) {
  Press({1, 1}, 1);
  Input::PressKey("W");
  Press({2, 2}, 2);
  MoveTo({5, 2}, 2);
  EXPECT_EQ(Input::Touches().at(0).Phase, TouchPhase::Still);
  EXPECT_EQ(Input::Touches().at(1).Delta, Vec2(3, 0));
  EXPECT_TRUE(Input::IsKeyHeld("W"));

  // No frame runs between pausing and resuming, yet the finger must still be cancelled and the key
  // let go without a release.
  GetEngine().SetPaused(true);
  GetEngine().SetPaused(false);
  Step();
  EXPECT_EQ(Input::Touches().at(1).Phase, TouchPhase::Cancelled);
  EXPECT_FALSE(Input::IsKeyHeld("W"));
}

TEST_F(Fingers, TheBackKeyCountsOnceOnRelease) {
  TapKey("Escape");
  EXPECT_TRUE(Input::WasBackReleased());
  Step();
  EXPECT_FALSE(Input::WasBackReleased());
}

}  // namespace
