/*
 * Checks a button with a timed fill and a stick that comes to the finger. Each fixture shows a
 * small layout and looks its control up by name; the tests then let time pass or move fingers, and
 * read the control's values along with the images and labels it drives. The large-screen fixture
 * runs the stick's layout again with the canvas drawn at twice the size.
 */
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "support/GuiTest.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIFillButton.h"

namespace {

class FillButton : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Show(R"(
Button:
  GuiRect: {Size: 96}
  GuiImage: {Solid: true}
  GuiButton: {}
  UIControlFillButton:
    {TargetGraphics: [{Target: Icon}], ImgIcon: Icon, ImgFill: Shade, ActiveFill: false, ActiveTimer: true,
     Label: Timer}
  children:
    Icon: {GuiImage: {Solid: true}}
    Shade: {GuiImage: {Solid: true, Fill: Clockwise}}
    Timer: {GuiLabel: {}}
)");
    Button = The<UIControlFillButton>("Button");
  }

  std::string Label() const { return The<GuiLabel>("Timer")->Text; }

  Ref<UIControlFillButton> Button;
};

TEST_F(FillButton, CountsDownInWholeSecondsAndCallsBackOnceAtTheEnd) {
  int ends = 0, laterEnds = 0;
  // The end of the first fill starts the next, with another callback.
  Button->StartFill(3, {Unowned, [&] {
                          // The callback restarts the button that is calling it, so the old fill
                          // has to be finished with before the call, or its clean-up would wipe
                          // out the new one.
                          ++ends;
                          Button->StartFill(1, {Unowned, [&] { ++laterEnds; }});
                        }});
  EXPECT_EQ(The<GuiImage>("Icon")->Color, (UIFillButton::TargetGraphic{}.DisableColor)) << "greyed while it runs";
  std::vector<std::string> shown;
  // Read at 0.5, 1.5 and 2.5 seconds of 3, with 2.5, 1.5 and 0.5 left: the label rounds up, so it
  // never shows 0 while time remains.
  for (const double at : {0.5, 1.0, 1.0}) {
    Wait(at);
    shown.push_back(Label());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  // Now at 3.5 seconds, about half way through the second fill, which lasts 1 second.
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Button->IsFilling()) << "the next fill runs";
  Wait(1.2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(laterEnds, 1);
  EXPECT_EQ(Label(), "");
  EXPECT_EQ(The<GuiImage>("Icon")->Color, Rgba::White);
}

TEST_F(FillButton, AResetEndsItQuietlyAndAResumedFillThatIsOverEndsOnTheNextFrame) {
  int ends = 0;
  Button->StartFill(5, {Unowned, [&] { ++ends; }});
  Wait(1);
  Button->ResetFill();
  // Frames after the reset, in which a callback still pending would show itself.
  Step(2);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(Button->IsFilling());

  // Starts at 7 of a length of 3, so it is over already. No callback is passed: the count rises to
  // 1 through the one given to the 5 second fill, which the reset left in place.
  Button->StartFill(7, 3);  // keeps the callback
  Step();
  EXPECT_FALSE(Button->IsFilling());
  EXPECT_EQ(ends, 1);

  Button->SetFillCount(10, 10);
  EXPECT_EQ(The<GuiImage>("Shade")->FillAmount(), 0) << "a full count shows an empty fill";
  EXPECT_EQ(Label(), "10/10");
  // Dividing by this maximum of 0 would give no usable share, so the shade is drawn full instead.
  Button->SetFillCount(3, 0);
  EXPECT_EQ(The<GuiImage>("Shade")->FillAmount(), 1) << "no maximum draws no NaN";
}

class Joystick : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Show(R"(
Area: {GuiRect: {Anchor: BottomLeft, Size: [560, 440]}}
Stick:
  GuiRect: {Anchor: BottomLeft, Size: 200, At: [60, 40]}
  MobileJoystick_UI:
    {moveTouch: {backgroundCircle: Base, mainButton: Knob, touchRect: Area, TL: TL, TR: TR, BL: BL, BR: BR}}
  children:
    Base:
      GuiRect: {Size: 200}
      GuiImage: {Solid: true}
      children:
        Knob: {GuiRect: {Size: 80}, GuiImage: {Solid: true}}
        TL: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        TR: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        BL: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        BR: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
Button: {GuiRect: {Anchor: BottomLeft, Size: 64, At: [400, 300]}, GuiImage: {Solid: true}, GuiButton: {}}
)");
    Stick = The<MobileJoystick_UI>("Stick");
  }

  // One digit per arrow in the order TL, TR, BL, BR; 1100 means up and 1010 means left.
  std::string Arrows() const {
    std::string lit;
    for (const char* arrow : {"TL", "TR", "BL", "BR"}) lit += Node(arrow)->IsActiveSelf() ? '1' : '0';
    return lit;
  }

  Ref<MobileJoystick_UI> Stick;
  // The middle of the 200 wide stick placed at (60, 40).
  const Vec2 Home{160, 140};
};

TEST_F(Joystick, TheFirstFingerInItsAreaOwnsItUntilItLifts) {
  Press({200, 200}, 1);
  MoveTo({200, 250}, 1);
  EXPECT_EQ(Stick->Direction, Vec2(0, 1));
  EXPECT_FLOAT_EQ(Stick->Power, 0.5f) << "half the base's radius from where the finger landed";
  EXPECT_EQ(Arrows(), "1100");

  Press({100, 100}, 2);
  MoveTo({400, 100}, 2);
  Release(2);
  EXPECT_EQ(Stick->Direction, Vec2(0, 1)) << "a second finger is ignored, and its lifting too";

  // This is 300 from where the finger landed, three times the radius: the power is capped at 1,
  // but the knob's position is not held to the rim.
  MoveTo({500, 200}, 1);
  EXPECT_EQ(Stick->Power, 1) << "beyond the base";
  EXPECT_EQ(Node("Knob")->Position(), Vec3(500.5f, 198, 0)) << "and the knob follows the finger out of it";
  Release(1);
  EXPECT_EQ(Stick->Power, 0);
  EXPECT_EQ(Arrows(), "0000");
}

TEST_F(Joystick, AFingerOnAButtonOrOutsideTheAreaTakesNothing) {
  // The first point is the middle of the button, which lies inside the stick's area; the second is
  // to the right of the area, which ends at 560. A stick that took either would show a power of
  // 0.6 after the move.
  for (const Vec2& point : {Vec2(432, 332), Vec2(900, 100)}) {
    Press(point, 1);
    MoveTo(point + Vec2(0, 60), 1);
    EXPECT_EQ(Stick->Power, 0);
    Release(1);
  }
}

TEST_F(Joystick, AFixedBaseMeasuresFromItsHome) {
  Stick->FixedFunc = [] { return true; };
  // 60 left of the base's middle, with a radius of 100, gives 0.6 as soon as the finger lands,
  // before it moves.
  Press(Home + Vec2(-60, 0), 1);
  EXPECT_EQ(Stick->Direction, Vec2(-1, 0));
  EXPECT_FLOAT_EQ(Stick->Power, 0.6f);
  EXPECT_EQ(Arrows(), "1010");
  Release(1);
  Stick->FixedFunc = [] { return false; };
  Press(Home + Vec2(-60, 0), 1);
  EXPECT_EQ(Stick->Power, 0) << "a floating base comes to the finger";
  Release(1);
}

// Touches come in screen pixels, and the canvas draws the base at its size times the screen's scale: so the radius is
// measured on screen too, and a drag to the base's drawn rim gives full power on every screen.
class LargeScreenJoystick : public Joystick {
 protected:
  // Set in the constructor, which gtest runs before SetUp, so that the layout is shown on a screen
  // of this size.
  LargeScreenJoystick() { Options.Size = {2560, 1440}; }
};

TEST_F(LargeScreenJoystick, FullPowerIsAtTheRimAsDrawn) {
  // The base is 200 in the layout and 400 as drawn, so the radius is 200 pixels: 100 gives half
  // power and 200 gives full. A radius left in canvas units would reach full power at 100 already.
  ASSERT_EQ(OnScreen("Base").width, 400);
  Press({400, 400}, 1);
  MoveTo({400, 500}, 1);
  EXPECT_FLOAT_EQ(Stick->Power, 0.5f) << "half the drawn radius";
  MoveTo({400, 600}, 1);
  EXPECT_FLOAT_EQ(Stick->Power, 1);
  Release(1);
}

}  // namespace
