#include "data/texts/TextData.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/Device.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "support/GameTest.h"
#include "windows/title/UIWindowLoadingMain.h"
#include "windows/title/UIWindowSpec.h"

namespace {

class StartUp : public GameTest {
 protected:
  // The status lines that show before the invitation does.
  std::vector<std::string> WatchTheTitle() {
    std::vector<std::string> seen;
    EXPECT_TRUE(StepUntil([&] {
      for (const char* key : {"TXT_INTRO_LOADING", "TXT_INTRO_LOGIN_AOS", "TXT_INTRO_VERSION"}) {
        if (GuiProbe::Shows(STRING::Get(key)) && (seen.empty() || seen.back() != key)) seen.emplace_back(key);
      }
      return GuiProbe::Shows(STRING::Get("TXT_INTRO_TOUCH"));
    }));
    return seen;
  }
};

class FirstStart : public StartUp, public testing::WithParamInterface<bool> {
 protected:
  FirstStart() { Options.Offline = GetParam(); }
};

TEST_P(FirstStart, AsksForTheGraphicsLevelOnceAndReachesTheTitle) {
  Launch();
  ASSERT_EQ(Scene::Name(), "Spec");
  TapKey("Escape");
  Screenshot("FirstStart");
  TapControl("Low");
  EXPECT_THAT(WatchTheTitle(), testing::ElementsAre("TXT_INTRO_LOADING", "TXT_INTRO_LOGIN_AOS", "TXT_INTRO_VERSION"));
  EXPECT_TRUE(SoundManager::Inst()->BGM->IsPlaying());
  EXPECT_EQ(Clock::TargetRate(), 30);
  EXPECT_FALSE(SpriteSheet::IsHighResolution());

  Restart();
  Launch();
  EXPECT_EQ(Scene::Name(), "Intro");
  EXPECT_EQ(Clock::TargetRate(), 30);
}
INSTANTIATE_TEST_SUITE_P(Offline, FirstStart, testing::Bool());

TEST_F(StartUp, TheTitleChangesToEveryLanguage) {
  LaunchToTitle();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    TapControl("UIWindowIntroMain/Language");
    ExpectCleanTexts();
    TapControl("UIWindowLanguage/" + EnumName(language));
    Step(3);
    WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
    EXPECT_EQ(USER::Option()->Language, language);
    ExpectCleanTexts();
  }
}

TEST_F(StartUp, ALaterChangeOfLevelAppliesWhateverTheAnswer) {
  LaunchToTitle();
  UIWindowManager::Show<UIWindowSpec>();
  TapControl("Low");
  TapKey("Escape");
  Step(3);
  EXPECT_EQ(Clock::TargetRate(), 30);
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(StartUp, TheTitleFollowsAResize) {
  LaunchToTitle();
  for (const Vec2i& size : {Vec2i(2340, 1080), Vec2i(1024, 768), Vec2i(1280, 720)}) {
    Screen::SetSize(size.x, size.y);
    Wait(1);
    TapControl("UIWindowIntroMain/Language");
    ExpectCleanTexts();
    TapControl("Close");
  }
}

TEST_F(StartUp, AHeldSceneLoadTakesItsSecondAndThenClearsTheWindows) {
  LaunchToTitle();
  UIWindowLoadingMain::Play();
  bool done = false;
  UIWindowLoadingMain::Inst->LoadSceneAsync("Spec", {Unowned, [&] { done = true; }});
  Wait(0.9);
  EXPECT_FALSE(done);
  WaitForScene("Spec");
  EXPECT_TRUE(done && !UIWindowLoadingMain::Inst);
}

}  // namespace
