#include "combat/PlayData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"

namespace {

// Fingers of the left and the right thumb.
constexpr int kStickFinger = 1, kFireFinger = 2;

// A fight worked through the real control window, by touches on what it shows.
class ControlWindow : public Arena {
 protected:
  void Start(const std::vector<std::string>& charIDs = {"10001"}) {
    Begin(charIDs);
    UseControls();
    Step();
  }

  static Ref<UIWindowControl> Controls() { return UIWindowControl::This; }
  static Vec2 Middle(Ref<SceneNode> node) { return node->Get<GuiRect>()->ScreenBounds().Center(); }
  static Vec2 StickHome() { return Middle(Controls()->MoveCtrl->NodeRef()); }
  static Vec2 ActionButton() { return GuiProbe::TouchPointOf(Controls()->ControlBtn->Get<GuiControl>()).value(); }

  // The left thumb lands on the stick and pushes it that far, in canvas units.
  void PushStick(Vec2 push) {
    Press(StickHome(), kStickFinger);
    MoveTo(StickHome() + push * GuiCanvas::ScreenScale(), kStickFinger);
  }
};

TEST_F(ControlWindow, SteeringWhileFiringEmptiesTheMagazineReloadsAndFiresOnWithoutANewPress) {
  Start();
  SpawnDummy({7, 0});
  const Ref<TeamChar> leader = Leader();
  const int full = leader->MaxAmmo();
  const Vec2 from = PosOf(leader);

  PushStick({0, 90});
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() < full; })) << "the held button fires";

  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() == 0; }, 20));
  EXPECT_GT(PosOf(leader).y, from.y + 0.5f) << "and the stick steers meanwhile";
  ASSERT_TRUE(StepUntil([&] { return Controls()->IsReload(); }, 2)) << "an empty magazine starts the reload fill";
  Step();
  EXPECT_EQ(leader->CurAmmo(), 0);
  EXPECT_FALSE(leader->IsPressShoot) << "no shot while the fill runs";

  ASSERT_TRUE(StepUntil([&] { return !Controls()->IsReload(); }, 10));
  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() > 0 && leader->CurAmmo() < full; }, 5))
      << "firing goes on, the button still held";
  EXPECT_GT(PosOf(leader).y, from.y + 1) << "the leader kept walking";

  Release(kFireFinger);
  Release(kStickFinger);
  const int left = leader->CurAmmo();
  const Vec2 stopped = PosOf(leader);
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), left);
  EXPECT_NEAR(PosOf(leader).y, stopped.y, 0.1f);
  EXPECT_EQ(Controls()->AmmoText->Text, Format("{0}/{1}", left, full));
}

}  // namespace
