#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/audio/SoundSource.h"
#include "monsters/Event_M1004.h"
#include "support/GameTest.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowEnding.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/WorldMain.h"

namespace {

class Ending : public GameTest {};

TEST_F(Ending, TheLastMissionEndsUnderBombsInTheEndingAndTheSquadWakesInTheEscapeZoneWithControls) {
  EnterWorld();
  Event_M1004::Create();
  Step(2);
  EXPECT_TRUE(WorldMain::Inst()->IsEvent);
  EXPECT_FALSE(CharManager::LeaderInst()->GetNode().IsActiveSelf()) << "the squad is hidden";

  // The ending window comes up in game time, and waits for its conversation to be read.
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowEnding>(); }, 20));
  Screenshot("TheEnding");
  const auto sources = Scene::FindAll<SoundSource>();
  EXPECT_TRUE(std::ranges::any_of(sources, [](const Ref<SoundSource>& source) {
    return source->IsPlaying() && source->Clip && source->Clip->Path.ends_with("/S_BGM_Ending");
  })) << "the ending has a theme of its own";
  Wait(5);
  EXPECT_TRUE(UIWindowManager::IsShow<UIWindowEnding>()) << "it waits for the reader";
  const bool arrived = StepUntil(
      [&] {
        // The player reads on, line by line.
        if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) talk->OnNext();
        Wait(0.2);
        return BgManager::CurMapID() == "Zone_X11Y15" && !WorldMain::Inst()->IsLoading &&
               !UIWindowManager::IsShow<UIWindowEnding>();
      },
      60);
  ASSERT_TRUE(arrived);
  Wait(1);
  EXPECT_FALSE(WorldMain::Inst()->IsEvent);
  EXPECT_LT(Math::Distance(CharManager::LeaderPos(), Vec2(0, -4)), 0.6f);
  EXPECT_TRUE(CharManager::LeaderInst()->GetNode().IsActiveSelf());
  EXPECT_EQ(CameraFollow::Inst()->Player, CharManager::LeaderInst()->NodeRef());
  EXPECT_EQ(CameraFollow::Inst()->Offset, Vec3(0, 0.5f, 0));
}

}  // namespace

namespace {

class EndingScreens : public GameTest, public testing::WithParamInterface<Vec2i> {
 protected:
  EndingScreens() { Options.Size = GetParam(); }
};

// The ending's dawn fills the screen from side to side, as the title's sundown does: on a screen wider than the
// title's it stood in the middle between two black bands, its clouds drifting out over them.
TEST_P(EndingScreens, TheDawnFillsTheScreenFromSideToSide) {
  EnterWorld();
  ASSERT_TRUE(UIWindowManager::Show<UIWindowEnding>());
  Wait(1);
  const Bitmap shot = Screenshot(Format("Ending_{0}x{1}", GetParam().x, GetParam().y));
  // Down the middle third of the screen, which a taller screen's picture, drawn smaller and whole, still fills.
  for (const int x : {1, shot.Width / 2, shot.Width - 2}) {
    SCOPED_TRACE(Format("at {0} of {1}", x, shot.Width));
    int unlit = 0;
    for (int y = shot.Height / 3; y < shot.Height * 2 / 3; ++y) {
      const Color32 pixel = shot.At(x, y);
      unlit += pixel.r + pixel.g + pixel.b < 40;
    }
    EXPECT_LT(unlit, shot.Height / 30) << "a band down the screen is left black";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndingScreens,
                         testing::Values(Vec2i(1280, 720), Vec2i(2340, 1080), Vec2i(1024, 768), Vec2i(720, 1280)));

}  // namespace
