#include "data/texts/TextData.h"
#include "foundation/GameCtrl.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/online/CloudManager.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "ui/MESSAGE.h"
#include "ui/UIWindowWorldHud.h"
#include "windows/menu/UIWindowPause.h"

namespace {

class PauseWindow : public GameTest {
 protected:
  static bool PauseShown() { return UIWindowManager::IsShow<UIWindowPause>(); }
  static bool HudShown() {
    const auto hud = UIWindowWorldHud::Inst();
    return hud && hud->GetNode().IsActiveInTree();
  }
};

TEST_F(PauseWindow, TheBackKeyPausesTheFieldAndABoxOverItAnswersFirst) {
  EnterWorld();
  ASSERT_TRUE(HudShown());

  TapKey("Escape");
  ASSERT_TRUE(StepUntil(PauseShown, 2)) << "the back key in the field opens the pause window";
  EXPECT_TRUE(GameCtrl::IsPause());
  EXPECT_FALSE(HudShown());
  ExpectCleanTexts();
  Screenshot("Paused");

  // A box over it takes the next press as its Cancel; the window stays, and so does the pause.
  TapControl("Get unstuck");
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
  TapKey("Escape");
  ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
  EXPECT_TRUE(PauseShown());
  EXPECT_TRUE(GameCtrl::IsPause());
  EXPECT_EQ(UIWindowManager::Find<UIWindowPause>()->EscapeEndTime, 0) << "cancelled, nothing moved";

  TapKey("Escape");
  ASSERT_TRUE(StepUntil([] { return !PauseShown(); }, 2));
  ASSERT_TRUE(StepUntil(HudShown, 2)) << "the HUD is back";
  EXPECT_FALSE(GameCtrl::IsPause());
}

TEST_F(PauseWindow, OptionsChangeOnTheSpotAndOfflineNothingLoads) {
  EnterWorld();
  TapKey("Escape");
  ASSERT_TRUE(StepUntil(PauseShown, 2));
  const Shared<UserOption> option = USER::Option();
  const bool fixed = option->IsFixJoystick, numbers = option->IsDmgDisplay;

  TapControl("Joystick/Value");
  TapControl("DmgDisplay/Value");
  EXPECT_NE(option->IsFixJoystick, fixed);
  EXPECT_NE(option->IsDmgDisplay, numbers);
  EXPECT_TRUE(GuiProbe::Shows(numbers ? "Off" : "On"));

  // Without the cloud's answer on the last download, the button waits behind a blank count.
  const auto pause = UIWindowManager::Find<UIWindowPause>();
  if (!pause->IsInitLoadTime) {
    EXPECT_FALSE(pause->BtnLoad->IsActiveInTree());
    EXPECT_TRUE(GuiProbe::Shows("--:--"));
  }
}

}  // namespace

namespace {

TEST_F(PauseWindow, ACloudCopyThatCannotBeReadIsDroppedNotKeptForTheNextStart) {
  EnterWorld();
  TapKey("Escape");
  ASSERT_TRUE(StepUntil(PauseShown, 2));
  const auto pause = UIWindowManager::Find<UIWindowPause>();
  ASSERT_TRUE(StepUntil([&] { return pause->IsInitLoadTime; }, 5)) << "the cloud answers about the last download";
  bool written = false;
  CloudManager::Inst()->SetAsync("[1, 2]", {Unowned, [&](bool ok) { written = ok; }});
  ASSERT_TRUE(StepUntil([&] { return written; }, 5));
  USER::Data()->ServerLoadedTime = 0;
  pause->UpdateLoadTime(true);

  TapControl("Download");
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 5));
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SOCIAL_LOAD_ERROR")));
  EXPECT_FALSE(CloudManager::LoadedData().has_value());
  TapControl("OK");
  EXPECT_EQ(Scene::Name(), "World");
}

}  // namespace
