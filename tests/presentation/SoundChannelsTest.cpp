/*
 * Checks the music, ambience and effect channels by the loudness heard and by how many sources
 * play, with rain standing in for music so that a change in loudness comes from the channel and
 * not from the clip.
 */
#include "presentation/sound/SoundAMB.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSFX.h"
#include "support/HearingTest.h"

namespace {

class SoundChannels : public HearingTest {
 protected:
  void SetUp() override {
    HearingTest::SetUp();
    // Rain is as loud at one moment as at the next, which music is not.
    Music().Path = "Sounds/amb";
  }
  static SoundBGM& Music() { return *SoundManager::Inst()->BGM; }
  static int Playing() {
    return static_cast<int>(
        std::ranges::count_if(Scene::FindAll<SoundSource>(), [](auto s) { return s->IsPlaying(); }));
  }

  const std::string A = "S_Weather_Rain_01", B = "S_Weather_Rain_02";
};

TEST_F(SoundChannels, OldMusicFadesUnderTheNew) {
  SoundManager::PlayBGM(A);
  const float full = Hear(0.5f);
  // The new track plays at volume 0, so what is heard falling is the old one alone.
  SoundManager::PlayBGM(B, true, 0);
  const float early = Hear(0.3f), late = Hear(0.3f);
  EXPECT_TRUE(full > early && early > late && late > Silence) << full << " " << early << " " << late;
  EXPECT_EQ(Playing(), 2);
  Wait(0.2);
  EXPECT_LT(Hear(0.2f), Silence);
  SoundManager::PlayBGM(B);
  EXPECT_GT(Hear(0.2f), Silence);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundChannels, MusicAskedForAgainDuringItsFadeLivesOn) {
  // Asks again for the fading track, for the new one's rival after one stop, or for the new track
  // itself after two stops.
  for (const int stops : {0, 1, 2}) {
    SoundManager::PlayBGM(A);
    SoundManager::PlayBGM(B);
    for (int i = 0; i < stops; ++i) Music().Stop();
    SoundManager::PlayBGM(stops == 2 ? B : A);
    Wait(1.5);
    EXPECT_GT(Hear(0.2f), Silence) << stops;
    EXPECT_EQ(Playing(), 1);
  }
}

TEST_F(SoundChannels, AmbienceLayersAddUpAndOneStoppedWhileFadingInEnds) {
  SoundManager::PlayAMB(0, A, 0.5f, 0);
  const float one = Hear(1);
  SoundManager::PlayAMB(1, B, 1, 0);
  EXPECT_GT(Hear(1), one * 1.3f);
  SoundManager::Inst()->AMB->StopAll();

  SoundManager::PlayAMB(0, A, 1, 1);
  // Stopped 0.3 s into a one-second fade in; the later wait outlasts the fade out.
  Wait(0.3);
  SoundManager::Inst()->AMB->Stop(0, 1);
  Wait(1.1);
  EXPECT_LT(Hear(0.2f), Silence);
}

TEST_F(SoundChannels, OneEffectSoundsAtMostThreeTimesAtOnce) {
  const auto oldest = SoundManager::PlaySound("S_Smoke", Vec3(), 0.2f);
  // Refused because no frame has passed since the first; the loop below steps after each play for
  // that reason.
  EXPECT_FALSE(SoundManager::PlaySound("S_Smoke", Vec3()));
  const float one = Hear(0.1f);
  for (int i = 0; i < 9; ++i, Step()) SoundManager::PlaySound("S_Smoke", Vec3(), 0.2f);
  EXPECT_TRUE(!oldest && Playing() == 3);
  const float many = Hear(0.1f);
  EXPECT_TRUE(many > one && many < one * 5) << many / one;
}

}  // namespace
