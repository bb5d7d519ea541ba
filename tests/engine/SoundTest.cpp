/*
 * Plays sounds on scene nodes, steps frames, and checks both the play states and the loudness of
 * what was mixed. The first test reads only the states; the others open the mixer's loopback, take
 * the mixed frames and compare their energy with a level measured earlier in the same test.
 * Because those comparisons are ratios, they need no knowledge of how loud the clips are.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "support/EngineTest.h"

namespace {

class Sound : public EngineTest {
 protected:
  static Ref<SoundSource> Start(std::string_view path, bool loop = false) {
    const Ref<SoundSource> source = SceneNode::Create("Source")->Add<SoundSource>();
    source->Clip = SoundClip::Find(path);
    source->Loop = loop;
    source->Play();
    return source;
  }
  // The root mean square of each ear over that time, once a change has settled.
  Vec2 Hear(float seconds) {
    // These frames are mixed but thrown away by the first TakeMix, so the measurement holds only
    // the time asked for, at 60 frames a second. An empty mix would divide by zero, so the
    // loopback must be open.
    Step(3);
    Mixer::TakeMix();
    Step(Math::RoundToInt(seconds * 60));
    const std::vector<Vec2> mix = Mixer::TakeMix();
    Vec2 energy;
    for (const Vec2& frame : mix) energy += frame * frame;
    return glm::sqrt(energy / static_cast<float>(mix.size()));
  }
  // The same half second every time.
  Vec2 HearAgain(Ref<SoundSource> source) {
    // Starts the clip over, so that two measurements differ only by the settings under test and
    // not by the part of the noise they caught.
    source->Play();
    return Hear(0.5f);
  }

  static constexpr std::string_view Hiss = "Sounds/sfx/S_Smoke";
  static constexpr std::string_view Rain = "Sounds/amb/S_Weather_Rain_01";
  static constexpr float Silence = 1e-4f;
};

// The sounds must run on although the game's clock stands still.
TEST_F(Sound, PlayStatesAdvanceWithoutADeviceAndAtTimeScaleZero) {
  Clock::SetScale(0);
  const Ref<SoundSource> plain = Start(Hiss), fast = Start(Hiss), looped = Start(Hiss, true), free = Start(Hiss);
  fast->Pitch = 2;
  free->IgnoreListenerPause = true;
  const int frames = Math::RoundToInt(plain->Clip->Length * 60);

  SoundListener::SetPaused(true);
  // The two frames more than the clip's length allow for rounding. In that time only the source
  // that ignores the pause may finish.
  Step(frames + 2);
  EXPECT_TRUE(plain->IsPlaying() && fast->IsPlaying() && !free->IsPlaying());
  SoundListener::SetPaused(false);
  // Half the length is enough for the sound at double pitch and not for the plain one, which ends
  // in the second half.
  Step(frames / 2 + 2);
  EXPECT_TRUE(plain->IsPlaying() && !fast->IsPlaying());
  Step(frames / 2);
  EXPECT_TRUE(!plain->IsPlaying() && looped->IsPlaying());

  looped->GetNode().SetActive(false);
  looped->Play();
  EXPECT_FALSE(looped->IsPlaying());
  EXPECT_FALSE(Start("Sounds/sfx/Absent")->IsPlaying());
}

TEST_F(Sound, VolumesMultiplyAndDistanceFadesThePositionalShare) {
  Mixer::OpenLoopback();
  const Ref<SoundSource> source = Start(Hiss);
  const Vec2 full = HearAgain(source);
  // The shares below divide by this level, so it must be clearly more than silence.
  ASSERT_GT(full.x, 0.005f);
  const auto share = [&] { return Math::Length(HearAgain(source)) / Math::Length(full); };

  source->SetVolume(0.5f);
  SoundListener::SetVolume(0.5f);
  // The two halves multiply to a quarter.
  EXPECT_NEAR(share(), 0.25f, 0.01f);
  // A volume above 1 counts as 1, and the listener's half no longer applies, so the full level
  // returns.
  source->SetVolume(7);
  source->IgnoreListenerVolume = true;
  EXPECT_NEAR(share(), 1, 0.01f);

  // Only 0.6 of the sound fades with distance. Within 6 it is whole; at 10, halfway to 14, it is
  // 0.4 plus half of 0.6, which is 0.7; beyond 14 the other 0.4 remains.
  source->SpatialBlend = 0.6f;
  source->MinDistance = 6;
  source->MaxDistance = 14;
  const Ref<SoundListener> ears = SceneNode::Create("Ears")->Add<SoundListener>();
  for (const auto& [distance, expected] : {std::pair{5, 1.f}, {10, 0.7f}, {40, 0.4f}}) {
    ears->GetNode().SetPosition({0, distance, 0});
    EXPECT_NEAR(share(), expected, 0.01f);
  }
  // At the minimum distance nothing fades, so the difference between the ears comes from direction
  // alone.
  ears->GetNode().SetPosition({-6, 0, 0});
  const Vec2 fromTheRight = HearAgain(source);
  EXPECT_GT(fromTheRight.y, 1.5f * fromTheRight.x);
}

TEST_F(Sound, OneShotsOverlapAndOneStopCutsThemAll) {
  Mixer::OpenLoopback();
  const Ref<SoundSource> source = Start(Hiss);
  const float one = Hear(0.3f).x;
  source->Stop();
  for (int i = 0; i < 2; ++i) source->PlayOneShot(source->Clip);
  // The clip is unloaded while both shots still have to play. They are identical and start
  // together, so their waves add up to twice the level.
  source->Clip->Unload();
  EXPECT_NEAR(Hear(0.3f).x / one, 2, 0.05f);
  source->Stop();
  EXPECT_LT(Hear(0.1f).x, Silence);
}

TEST_F(Sound, AStreamLoopsWithoutAGapPausesAndEnds) {
  Mixer::OpenLoopback();
  const Ref<SoundSource> rain = Start(Rain, true);
  // Makes sure that the clip is long enough to be streamed.
  ASSERT_GT(rain->Clip->Length, SoundClip::LongestUnstreamed);
  const float steady = Hear(1).x;
  // Each call takes 0.1 seconds, half of it to settle, so the loop lasts a whole clip and crosses
  // the point where it starts over. A gap there would fall below a third of the usual level.
  for (float time = 0; time < rain->Clip->Length; time += 0.1f) ASSERT_GT(Hear(0.05f).x, steady / 3) << time;

  SoundListener::SetPaused(true);
  EXPECT_LT(Hear(0.2f).x, Silence);
  SoundListener::SetPaused(false);
  EXPECT_GT(Hear(0.2f).x, steady / 3);

  // Turned off in the middle of a pass: the stream plays to its end, at most one length away, and
  // stops there.
  rain->Loop = false;
  Hear(rain->Clip->Length);
  EXPECT_FALSE(rain->IsPlaying());
  EXPECT_LT(Hear(0.2f).x, Silence);
}

}  // namespace
