#include "data/texts/TextData.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/system/Device.h"
#include "foundation/startup/TitleBG.h"
#include "foundation/tables/DataSecurity.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/save/User.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "support/GameTest.h"
#include "ui/MESSAGE.h"
#include "ui/framework/UIWindowManager.h"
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
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SPEC_NOTE"))) << "it can be changed later in the options";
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

// A save whose form cannot be read is set aside, and the player is told so, and where it is kept, over the graphics
// choice of the new game. A save with one bad field goes on where it was, with nothing to tell.
TEST_F(StartUp, ASaveSetAsideIsSaidOnScreenAndOneBadFieldCostsOnlyItself) {
  Preferences::Set(User::PreferenceKey, "not Base64!");
  Launch();
  ASSERT_EQ(Scene::Name(), "Spec");
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
  const std::string kept = Profile::PathOf("unreadable-save-1.txt");
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_SAVE_SET_ASIDE", kept)));
  EXPECT_EQ(Profile::Read("unreadable-save-1.txt"), "not Base64!");
  ExpectCleanTexts();
  Screenshot("SaveSetAside");
  TapControl("OK");
  ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
  TapControl("Low");
  WatchTheTitle();
  EXPECT_FALSE(MESSAGE::IsShow()) << "said once";

  USER::Data()->TotalPlayCount = 42;
  Json save = Json::Parse(User::Inst()->SaveJson(false, false));
  save.Find("CharList")->EditItems().front().Set("Level", "abc");
  Restart();
  const DataSecurity security = DataSecurity::FromSettings("Save");
  Preferences::Set(User::PreferenceKey, Util::EncryptString(save.Dump(), security.Key, security.IV));
  ASSERT_TRUE(Preferences::Flush());
  Log::TakeWarnings();
  Launch();
  EXPECT_EQ(Scene::Name(), "Intro") << "the graphics level chosen before holds";
  EXPECT_EQ(USER::Data()->TotalPlayCount, 42);
  const auto warnings = Log::TakeWarnings();
  EXPECT_TRUE(std::ranges::any_of(
      warnings, [](const std::string& w) { return Strings::Contains(w, "field CharList.Level cannot be read"); }));
  WatchTheTitle();
  EXPECT_FALSE(MESSAGE::IsShow());
  EXPECT_FALSE(Profile::Read("unreadable-save-2.txt"));
}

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

// The invitation names the mouse and the space bar; the return key starts the game as well.
TEST_F(StartUp, TheKeysOfTheInvitationStartTheGame) {
  for (const char* key : {"Space", "Return"}) {
    SCOPED_TRACE(key);
    LaunchToTitle();
    USER::Tutorial()->Opening = true;
    TapKey(key);
    EXPECT_NO_THROW(WaitForScene("World"));
    Restart();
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

// Opened from the options, without the first start's note, the window closes up round the levels: under them is only
// the frame's own margin, where the note's band stood empty. At the first start the note stands in the frame.
TEST_F(StartUp, TheLaterChoiceOfLevelClosesUpWhereTheNoteWas) {
  const auto gapUnderTheLevels = [] {
    const auto windows = Scene::FindAll<UIWindowSpec>();
    EXPECT_EQ(windows.size(), 1u);
    SceneNode& frame = *windows.at(0)->GetNode().FindChild("Frame");
    const Rect2 outer = frame.Get<GuiRect>()->ScreenBounds();
    const Rect2 levels = frame.FindDescendant("Levels")->Get<GuiRect>()->ScreenBounds();
    const Rect2 body = frame.FindChild("Body")->Get<GuiRect>()->ScreenBounds();
    return std::pair{levels.y - outer.y, body.y - outer.y};
  };
  Launch();
  ASSERT_EQ(Scene::Name(), "Spec");
  ASSERT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SPEC_NOTE")));
  const auto [firstGap, margin] = gapUnderTheLevels();
  EXPECT_GT(firstGap, margin + 30) << "the note stands under the levels";
  TapControl("Low");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"));

  UIWindowManager::Show<UIWindowSpec>();
  Step(2);
  EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_SPEC_NOTE")));
  const auto [laterGap, laterMargin] = gapUnderTheLevels();
  EXPECT_NEAR(laterGap, laterMargin, 1);
  ExpectCleanTexts();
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

// The survivor and the wilder face each other across the title on every screen: neither is drawn over the other, as
// the wilder was over the survivor on a screen taller than wide, and each keeps to its own side.
void ExpectTheTitlesFiguresApart(const std::function<Bitmap()>& shoot) {
  const auto titles = Scene::FindAll<TitleBG>();
  ASSERT_EQ(titles.size(), 1u);
  SceneNode &survivor = *titles[0]->Pan, &wilder = *titles[0]->Walker;
  // What each figure adds to the picture, by drawing it alone and then neither; nothing moves in between.
  survivor.SetActive(false);
  const Bitmap wilderOnly = shoot();
  wilder.SetActive(false);
  const Bitmap neither = shoot();
  survivor.SetActive(true);
  const Bitmap survivorOnly = shoot();
  wilder.SetActive(true);
  const auto differs = [&neither](const Bitmap& picture, int x, int y) {
    const Color32 a = picture.At(x, y), b = neither.At(x, y);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
  };
  int64_t survivorPixels = 0, wilderPixels = 0, both = 0, survivorX = 0, wilderX = 0;
  for (int y = 0; y < neither.Height; ++y) {
    for (int x = 0; x < neither.Width; ++x) {
      const bool s = differs(survivorOnly, x, y), w = differs(wilderOnly, x, y);
      survivorPixels += s;
      wilderPixels += w;
      both += s && w;
      survivorX += s ? x : 0;
      wilderX += w ? x : 0;
    }
  }
  const int64_t screen = int64_t{neither.Width} * neither.Height;
  ASSERT_GT(survivorPixels, screen / 100) << "the survivor is shown";
  ASSERT_GT(wilderPixels, screen / 100) << "the wilder is shown";
  EXPECT_LT(both, std::min(survivorPixels, wilderPixels) / 200) << "one figure is drawn over the other";
  EXPECT_LT(survivorX / survivorPixels, neither.Width / 2);
  EXPECT_GT(wilderX / wilderPixels, neither.Width / 2);
}

class TitleScreens : public StartUp, public testing::WithParamInterface<Vec2i> {
 protected:
  TitleScreens() { Options.Size = GetParam(); }
};

TEST_P(TitleScreens, TheFiguresStandApartOnTheirOwnSides) {
  LaunchToTitle();
  Wait(1.5);  // they have slid in
  ExpectTheTitlesFiguresApart([this] { return Screenshot(); });
  Screenshot(Format("Title_{0}x{1}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleScreens,
                         testing::Values(Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(1000, 1000), Vec2i(720, 1280)));

// A window turned from wide to tall keeps both figures in view and apart, where they stayed at the wide screen's
// sides, past the edges of the tall one.
TEST_F(StartUp, TheTitlesFiguresFollowAResize) {
  LaunchToTitle();
  Wait(1.5);
  for (const Vec2i& size : {Vec2i(720, 1280), Vec2i(2340, 1080)}) {
    SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
    Screen::SetSize(size.x, size.y);
    Step(2);
    ExpectTheTitlesFiguresApart([this] { return Screenshot(); });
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
