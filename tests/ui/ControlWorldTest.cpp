#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/Screen.h"
#include "foundation/GameColor.h"
#include "player/USER.h"
#include "player/story/UserTutorial.h"
#include "support/Crate.h"
#include "support/GameTest.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/WorldMain.h"

namespace {

// The controls over the real world, entered from the title as a player does.
class ControlsInTheWorld : public GameTest {
 protected:
  void EnterWorld() {
    LaunchToTitle();
    USER::Tutorial()->Opening = true;
    TapControl("UIWindowIntroMain/Start");
    WaitForScene("World");
    ASSERT_TRUE(StepUntil(
        [] { return WorldMain::IsValid() && WorldMain::Inst()->IsStart && !WorldMain::Inst()->IsLoading; }, 30));
    ASSERT_TRUE(UIWindowControl::This && UIWindowControl::This->IsShow() && UIWindowControl::This->Enabled);
  }
};

TEST_F(ControlsInTheWorld, TheStickWalksTheLeaderAndTheButtonFires) {
  EnterWorld();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec2 from = CharManager::LeaderPos();
  const Vec2 home = UIWindowControl::This->MoveCtrl->MyRect()->ScreenBounds().Center();
  Press(home, 1);
  MoveTo(home + Vec2(90, 0) * GuiCanvas::ScreenScale(), 1);
  Press(GuiProbe::TouchPointOf(UIWindowControl::This->ControlBtn->Get<GuiControl>()).value(), 2);
  Wait(1);
  EXPECT_GT(CharManager::LeaderPos().x, from.x + 0.5f);
  EXPECT_TRUE(leader->IsPressShoot);
  EXPECT_LT(leader->CurAmmo(), leader->MaxAmmo());
  Release(2);
  Release(1);
  Step(2);
  EXPECT_FALSE(leader->IsPressShoot);
}

// Beside a thing to use the button is the hand, in the colour of the mark over the thing: blue while a mission is
// about it, and back to the plain colour the moment that mission ends, though the squad has not moved.
TEST_F(ControlsInTheWorld, TheHandTakesTheColourOfTheMarkBesideIt) {
  EnterWorld();
  const Ref<InteractionObj> use = PlaceCrate(CharManager::LeaderPos());
  ASSERT_TRUE(StepUntil([&] { return InteractionManager::Inst()->NearObj == use; }, 3));
  const Ref<GuiImage> hand = UIWindowControl::This->ControlIcon;
  for (const bool mission : {true, false, true}) {
    use->SetMission(mission);
    Step(2);
    ASSERT_EQ(UIWindowControl::This->CurControlType, eControlType::Interaction);
    EXPECT_EQ(hand->Color, mission ? GameColor::Mission : GameColor::Interaction) << mission;
  }
}

TEST_F(ControlsInTheWorld, EveryTextFitsOnThreeScreens) {
  EnterWorld();
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    Step(2);
    Screenshot(Format("Controls_{0}x{1}", width, height));
    ExpectCleanTexts();
  }
}

}  // namespace
