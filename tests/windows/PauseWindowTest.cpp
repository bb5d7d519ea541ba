#include <filesystem>

#include "data/texts/TextData.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "foundation/GameCtrl.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/online/CloudManager.h"
#include "player/save/User.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "support/ReadOnlyFolder.h"
#include "ui/MESSAGE.h"
#include "ui/UIWindowWorldHud.h"
#include "windows/menu/UIWindowPause.h"
#include "windows/title/UIWindowSpec.h"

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

// Opened from the options, the graphics choice marks the level in use, and does not say that it can be changed later
// in the options, which is where it is.
TEST_F(PauseWindow, TheGraphicsChoiceMarksTheLevelInUse) {
  EnterWorld();
  TapKey("Escape");
  ASSERT_TRUE(StepUntil(PauseShown, 2));
  for (const eSpec inUse : {eSpec::HIGH, eSpec::LOW}) {
    SCOPED_TRACE(EnumName(inUse));
    USER::Option()->Spec = inUse;
    TapControl("Spec/Value");
    ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowSpec>(); }, 2));
    const SceneNode& levels = *UIWindowManager::Find<UIWindowSpec>()->GetNode().FindChild("Frame/Body/Levels");
    for (const auto& [name, spec] :
         {std::pair{"Low", eSpec::LOW}, {"High", eSpec::HIGH}, {"VeryHigh", eSpec::VERYHIGH}}) {
      EXPECT_EQ(levels.FindChild(std::string(name) + "/Selection")->IsActiveInTree(), spec == inUse) << name;
    }
    EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_SPEC_NOTE")));
    ExpectCleanTexts();
    TapControl("UIWindowSpec/Close");
    ASSERT_TRUE(StepUntil([] { return !UIWindowManager::IsShow<UIWindowSpec>(); }, 2));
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

namespace {

std::filesystem::path ProfileFolder() {
  return std::filesystem::path(Profile::PathOf(Preferences::FileName)).parent_path();
}

// Something new to save, so that a save has to write.
void Play() { ++USER::Data()->TotalPlayCount; }

// The profile is made read-only in play: the Save button says so in plain words, and Quit asks before it quits
// without the save. The automatic saves say it once, until a save gets through again.
TEST_F(PauseWindow, ASaveThatCannotBeWrittenIsToldAndQuittingAsksFirst) {
  EnterWorld();
  TapKey("Escape");
  ASSERT_TRUE(StepUntil(PauseShown, 2));
  const std::string denied = STRING::Get("TXT_SAVE_FAILED_DENIED");
  {
    const ReadOnlyFolder readOnly(ProfileFolder());
    Play();
    TapControl("Menu/Save");
    ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
    EXPECT_TRUE(GuiProbe::Shows(denied));
    EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_SAVE_COMPLETE")));
    ExpectCleanTexts();
    Screenshot("SaveFailed");
    TapControl("OK");
    ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));

    TapControl("Menu/Exit");
    ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
    TapControl("OK");
    ASSERT_TRUE(StepUntil([&] { return GuiProbe::Shows(STRING::Get("TXT_SAVE_FAILED_QUIT")); }, 2));
    EXPECT_TRUE(GuiProbe::Shows(denied));
    EXPECT_FALSE(Engine::IsQuitting()) << "not over a failed save without asking";
    ExpectCleanTexts();
    Screenshot("QuitWithoutSaving");
    TapControl("Cancel");
    ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
    EXPECT_FALSE(Engine::IsQuitting());
    EXPECT_TRUE(PauseShown());

    // The player has been told, so the next automatic save that fails says nothing more.
    Play();
    USER::SAVE();
    Step(2);
    EXPECT_FALSE(MESSAGE::IsShow());
  }
  Play();
  USER::SAVE();
  EXPECT_EQ(User::Inst()->LastOutcome(), SaveOutcome::Saved);
  {
    // A save got through, so the next failure of an automatic one is told again, once.
    const ReadOnlyFolder readOnly(ProfileFolder());
    Play();
    USER::SAVE();
    ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
    EXPECT_TRUE(GuiProbe::Shows(denied));
    EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SAVE_FAILED_PLAY_ON")));
    TapControl("OK");
    ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
    Play();
    USER::SAVE();
    Step(2);
    EXPECT_FALSE(MESSAGE::IsShow());

    // Quitting without the save is the player's answer.
    TapControl("Menu/Exit");
    TapControl("OK");
    ASSERT_TRUE(StepUntil([&] { return GuiProbe::Shows(STRING::Get("TXT_SAVE_FAILED_QUIT")); }, 2));
    TapControl("OK");
    EXPECT_TRUE(Engine::IsQuitting());
  }
  ExpectError("cannot write");
}

}  // namespace
