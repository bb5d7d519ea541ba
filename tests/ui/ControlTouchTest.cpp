/*
 * Drives an on-screen stick with two numbered fingers and checks the power, direction and quadrant
 * lights it reports. The fixture builds the pad from a layout; the test then presses, moves and
 * lifts the fingers in screen positions.
 */
#include "support/GuiTest.h"
#include "ui/controls/UIMoveCtrl.h"

namespace {

// A pad whose finger is let go of only by lifting it: the pad has to notice by itself.
class MovePad : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Show(R"(
Pad:
  GuiRect: {Anchor: BottomLeft, Size: [400, 300]}
  GuiControl: {OnPress: OnInitDrag}
  UIMoveCtrl: {Back: Back, Btn: Knob, TL: TL, TR: TR, BL: BL, BR: BR, TouchRect: ., IsEnabled: true}
  children:
    Back:
      GuiRect: {Size: 240}
      GuiImage: {Solid: true}
      children:
        Knob: {GuiRect: {Size: 40}, GuiImage: {Solid: true}}
        TL: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        TR: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        BL: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
        BR: {GuiRect: {Size: 8}, GuiImage: {Solid: true}}
)");
    Pad = The<UIMoveCtrl>("Pad");
  }

  // One digit per light in the order TL, TR, BL, BR, so 1010 is the left pair.
  std::string Lights() const {
    std::string lit;
    for (const char* light : {"TL", "TR", "BL", "BR"}) lit += Node(light)->IsActiveSelf() ? '1' : '0';
    return lit;
  }

  Ref<UIMoveCtrl> Pad;
};

TEST_F(MovePad, FollowsItsOwnFingerWhateverItsPlaceAmongTheTouchesAndLetsGoWhenItLifts) {
  // The base is 240 wide and the knob 40, so (240 - 40) / 2 = 100.
  EXPECT_EQ(Pad->Radius, 100) << "half of what the knob can travel across the base";
  Press({1000, 600}, 7);  // another finger, elsewhere and first
  Press({200, 150}, 2);
  ASSERT_TRUE(Pad->IsActive());
  EXPECT_EQ(Pad->SavedTouchID, 2);

  // The second finger landed on the middle of the 400 by 300 pad, (200, 150); 50 up against a
  // radius of 100 is half power.
  MoveTo({200, 200}, 2);
  EXPECT_FLOAT_EQ(Pad->Power, 0.5f);
  EXPECT_EQ(Pad->Direction, Vec2(0, 1));
  EXPECT_EQ(Lights(), "1100") << "straight up lights both upper quadrants";

  Release(7);
  MoveTo({150, 150}, 2);
  EXPECT_FLOAT_EQ(Pad->Power, 0.5f) << "the other finger's going changes nothing";
  EXPECT_EQ(Pad->Direction, Vec2(-1, 0));
  EXPECT_EQ(Lights(), "1010");

  Release(2);
  EXPECT_FALSE(Pad->IsActive());
  EXPECT_EQ(Pad->Power, 0);
  EXPECT_EQ(Pad->Direction, Vec2());
  EXPECT_EQ(Lights(), "0000");
}

}  // namespace
