/*
 * Plays effects and music through the shared helper and checks the outcome in two ways: by the
 * state of the sound sources and by the loudness Hear returns against Silence. Most tests call the
 * helper and then look into its effect or music part for the source that did the work. Time adds
 * up within a test, Hear's seconds included, so changing an early wait shifts the volumes expected
 * later.
 */
#include "presentation/sound/SoundHelper.h"
#include "support/HearingTest.h"

namespace {

// Opens the music's own loop to the test.
class LoopedMusic : public Music {
 public:
  using Music::_Play;
};

}  // namespace

REGISTER_COMPONENT(LoopedMusic);

namespace {

class OlderSound : public HearingTest {
 protected:
  static SoundHelper& Helper() { return *SoundHelper::Inst(); }
  static Sound& Effects() { return *Helper().m_Sound; }
  static Music& Tracks() { return *Helper().m_Music; }
  // Counts across the whole scene, so the helper's own sources and the ones made for a single
  // sound are both seen.
  static int Named(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(Scene::FindAll<SoundSource>(), [&](auto s) { return s->GetNode().Name == name; }));
  }
  // The clip loops, so when a source stops in a fade test, the fade stopped it and not the end of
  // the clip.
  static Ref<SoundSource> Loose(float volume) {
    const Ref<SoundSource> source = SoundHelper::CreateAudioSource();
    source->Clip = SoundClip::Find(Hiss);
    source->Loop = true;
    source->SetVolume(volume);
    source->Play();
    return source;
  }

  // A full path, as SoundClip::Find takes it; the names below go to the helper, which finds them
  // in its own folders.
  static constexpr std::string_view Hiss = "Sounds/sfx/S_Smoke";
  const std::string Smoke = "S_Smoke", Field = "S_BGM_Field", Night = "S_BGM_Night";
};

TEST_F(OlderSound, EffectsTakeTheRingInTurnAndTheSwitchMutesThem) {
  EXPECT_EQ(Effects().MyList.size(), 4u);
  EXPECT_EQ(Named("AudioSource"), 6);  // four effect sources and two for music
  EXPECT_FALSE(Effects().FindClip(""));
  EXPECT_FALSE(Effects().FindClip("S_Absent"));
  EXPECT_FALSE(Tracks().FindClip(Smoke));
  EXPECT_EQ(Helper().FindMusicClip(Field)->Path, "Sounds/bgm/S_BGM_Field");

  const Ref<SoundSource> first = Effects().CurAudioSource();
  Helper().PlaySound(Smoke);
  const Ref<SoundSource> second = Effects().CurAudioSource();
  // The ring moves on before it plays, so after a call the current source is the one that sounds.
  EXPECT_NE(first, second);
  EXPECT_TRUE(second->IsPlaying() && Effects().IsPlay(eSoundStateType::ON) && !Effects().IsPlay(eSoundStateType::OFF));
  // A one-shot is not the source's own clip.
  EXPECT_FALSE(Helper().IsPlaying(Smoke));
  EXPECT_GT(Hear(0.3f), Silence);
  // The first play went to slot 1, so these take 2, 3, 0 and 1 again.
  for (int i = 0; i < 4; ++i) Helper().PlaySound(Smoke);
  EXPECT_EQ(Effects().CurAudioSource(), second);  // round the four, and back

  // Lets the five one-shots run out; otherwise the checks below would still find them playing
  // after the switch.
  Wait(1.5);
  Helper().UpdateSoundVolume(eSoundStateType::OFF);
  EXPECT_TRUE(second->Mute && second->Volume() == 0);
  Helper().PlaySound(Smoke, 1.f);
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_LT(Hear(0.3f), Silence);
  // Set while effects are off, so the 0.5 below shows that switching on takes the volume from
  // Scale.
  Effects().Scale = 0.5f;
  Helper().UpdateSoundVolume(eSoundStateType::ON);
  EXPECT_TRUE(!second->Mute && second->Volume() == 0.5f);
  Helper().PlaySound(Smoke, 1.f);
  EXPECT_GT(Hear(0.3f), Silence);
  Effects().Stop();
  EXPECT_TRUE(!second->IsPlaying() && !second->Clip);

  // A second Init replaces the ring and does not add to it: six sources remain and the reference
  // to an old one is empty.
  Effects().Init();
  Step();
  EXPECT_EQ(Named("AudioSource"), 6);
  EXPECT_FALSE(second);
}

TEST_F(OlderSound, PositionalEffectsAreOneShotObjectsThatEndThemselves) {
  Helper().PlaySound(Smoke, Vec3(1, 0, 0));
  Helper().PlaySound(Smoke, Vec3(), 0.5f);
  Effects().Play(Smoke, Vec3(), 1, 3);  // loops for three seconds
  EXPECT_EQ(Named("One shot audio"), 3);
  // Relies on the newest source being last in the list: the third shot is the only one that loops.
  const auto shot = Scene::FindAll<SoundSource>().back();
  EXPECT_TRUE(shot->Loop && shot->MinDistance == 5 && shot->MaxDistance == 8 && shot->SpatialBlend == 0.6f);
  EXPECT_GT(Hear(0.5f), Silence);
  // With the 0.5 s heard this makes 1.7 s, past the end of the plain shots; the next wait makes
  // 3.2 s, past the loop's three.
  Wait(1.2);
  EXPECT_EQ(Named("One shot audio"), 1);
  Wait(1.5);
  EXPECT_EQ(Named("One shot audio"), 0);
  EXPECT_FALSE(SoundHelper::PlayAudioClip(nullptr, Vec3(), 1));

  // A list of one name makes the random choice certain.
  const std::vector<std::string> names{Smoke};
  Helper().PlayRandSound(names, Vec3());
  EXPECT_EQ(Named("One shot audio"), 1);
  Helper().UpdateSoundVolume(eSoundStateType::OFF);
  // While effects are off no object is made at all, so the count stays at the one shot before the
  // switch.
  Helper().PlaySound(Smoke, Vec3());
  EXPECT_EQ(Named("One shot audio"), 1);
}

TEST_F(OlderSound, ADelayedEffectWaitsForGameTime) {
  Helper().PlayDelaySound(Smoke, 0.5f);
  // The delayed effect takes its slot in the ring at the call, before it sounds.
  const Ref<SoundSource> next = Effects().MyList[1].Source;
  EXPECT_FALSE(next->IsPlaying());
  // With game time stopped, a wait of twice the delay must not use any of it up.
  Clock::SetScale(0);
  Wait(1);
  EXPECT_FALSE(next->IsPlaying());
  Clock::SetScale(1);
  Wait(0.6);
  EXPECT_TRUE(next->IsPlaying());
  // Without a delay the effect starts inside the call, in the next slot, with no frame between.
  Helper().PlayDelaySound(Smoke, 0);
  EXPECT_TRUE(Effects().MyList[2].Source->IsPlaying());
}

TEST_F(OlderSound, MusicWaitsThenFadesInAndTheOldTrackFadesOutOnItsOwnSource) {
  Helper().PlayBGM(Field, 0.8f);
  const Ref<SoundSource> first = Tracks().CurAudioSource();
  EXPECT_TRUE(first->Loop && first->IgnoreListenerVolume);
  EXPECT_FALSE(Helper().IsMusicPlaying(Field));
  // The figures fit one second of silence and then a three-second fade: at 2.5 s the volume is
  // half of 0.8, and at 4.1 s it is full.
  Wait(0.9);
  EXPECT_FALSE(first->IsPlaying());
  Wait(1.6);  // half way through the fade
  EXPECT_NEAR(first->Volume(), 0.4f, 0.05f);
  Wait(1.6);
  EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(Tracks().CurVolume(), 0.8f);
  EXPECT_TRUE(Helper().IsMusicPlaying(Field));
  EXPECT_GT(Hear(0.5f), Silence);

  Helper().PlayBGM(Field, 0.3f);  // already playing
  EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
  const std::vector<std::string> night{Night};
  Helper().PlayRnadBGM(night);
  const Ref<SoundSource> second = Tracks().CurAudioSource();
  EXPECT_NE(first, second);
  // The old track falls from 0.8 to 0 in two seconds, so it is at 0.4 after one; the new track
  // needs its full four.
  Wait(1);
  EXPECT_NEAR(first->Volume(), 0.4f, 0.05f);
  Wait(1.1);
  EXPECT_TRUE(!first->IsPlaying() && first->Volume() == 0);
  Wait(2);
  EXPECT_TRUE(Helper().IsMusicPlaying(Night));
  EXPECT_FLOAT_EQ(second->Volume(), 0.8f);  // at the volume the last track had

  Helper().UpdateMusicVolume(eSoundStateType::OFF);
  // Unlike effects, music that is off plays on at volume 0 without Mute, so it need not be started
  // again.
  EXPECT_TRUE(Tracks().Scale == 0 && second->Volume() == 0 && !second->Mute && second->IsPlaying());
  Helper().UpdateMusicVolume(eSoundStateType::ON);
  // Switching on gives full volume, not the 0.8 the track had before.
  EXPECT_EQ(second->Volume(), 1);
  Helper().StopBGM(0.5f);
  Wait(0.6);
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_LT(Hear(0.3f), Silence);
}

TEST_F(OlderSound, TheMusicLoopFadesAtBothEndsOfTheTrackAndStartsAgain) {
  const Ref<LoopedMusic> music = SceneNode::Create("Loop")->Add<LoopedMusic>();
  music->Init();
  // _Play is given no clip, so the current source must hold one before the routine starts.
  music->CurAudioSource()->Clip = music->FindClip("S_BGM_Olympos");  // 32 s long
  music->Scale = 0.5f;
  music->StartRoutine(music->_Play(1, true));
  // The figures fit a two-second fade at each end: half of 0.5 at 1 s, full at 3 s, half again at
  // 31 s, stopped at 33 s and playing again by 34.5 s.
  Wait(1);
  EXPECT_NEAR(music->CurAudioSource()->Volume(), 0.25f, 0.03f);
  Wait(2);
  EXPECT_FLOAT_EQ(music->CurAudioSource()->Volume(), 0.5f);
  Wait(28);
  EXPECT_NEAR(music->CurAudioSource()->Volume(), 0.25f, 0.03f);
  Wait(2);
  EXPECT_FALSE(music->CurAudioSource()->IsPlaying());
  Wait(1.5);
  EXPECT_TRUE(music->CurAudioSource()->IsPlaying());
  EXPECT_GT(music->CurAudioSource()->Volume(), 0);
}

TEST_F(OlderSound, AddedMusicPlaysBesideTheTrackUntilCleared) {
  Tracks().Scale = 0.5f;
  Helper().AddMusic(Field, 0.8f, true);
  Helper().AddMusic(Field, 0.2f, true);  // once a name
  Helper().AddMusic(Night, 1, false);
  const Ref<SoundSource> field = Helper().GetAddedMusic(Field), night = Helper().GetAddedMusic(Night);
  EXPECT_TRUE(field->IsPlaying() && field->Loop && field->IgnoreListenerVolume);
  // 0.8 times the Scale of 0.5; had the second call counted, it would be 0.1.
  EXPECT_FLOAT_EQ(field->Volume(), 0.4f);
  EXPECT_FALSE(night->IsPlaying());
  EXPECT_GT(Hear(0.3f), Silence);
  Helper().StopAddedMusic(Field);
  EXPECT_FALSE(field->IsPlaying());
  EXPECT_LT(Hear(0.3f), Silence);
  Helper().PlayAddedMusic(Night);
  EXPECT_TRUE(night->IsPlaying());
  // A volume set later is taken as it is, without Scale: 0.3 stays 0.3.
  Helper().SetAddedMusicVolume(Night, 0.3f);
  EXPECT_FLOAT_EQ(night->Volume(), 0.3f);
  Helper().SetAddedMusicVolume(0.6f);
  EXPECT_TRUE(field->Volume() == 0.6f && night->Volume() == 0.6f);
  Helper().UpdateMusicVolume(eSoundStateType::OFF);
  EXPECT_TRUE(field->Volume() == 0 && night->Volume() == 0);
  Helper().ClearAddedMusic();
  Step();
  EXPECT_TRUE(!field && !night && !Helper().GetAddedMusic(Night));
}

TEST_F(OlderSound, MadeSourcesTakeTheHelpersSettingsAndEndWhenTold) {
  const Ref<SceneNode> parent = SceneNode::Create("Parent");
  parent->SetPosition({3, 4, 0});
  // Two keys of the test's own, so that the roll-off below can be seen to come from the helper.
  Helper().CustomCurve.Keys = {{0, 1}, {1, 0}};
  const Ref<SoundSource> attached = SoundHelper::CreateAttach3DAudioSource(parent, 0.7f, true);
  EXPECT_TRUE(attached->GetNode().Parent() == parent && attached->GetNode().Position() == parent->Position());
  EXPECT_TRUE(attached->MinDistance == 5 && attached->MaxDistance == 8 && attached->SpatialBlend == 0.6f);
  EXPECT_TRUE(attached->Volume() == 0.7f && attached->Loop && attached->RollOff.Keys.size() == 2);
  EXPECT_FALSE(attached->IsPlaying());
  const Ref<SoundSource> played = SoundHelper::PlayAttach3DSound(Smoke, parent, 1, false);
  EXPECT_TRUE(played->IsPlaying() && played->Clip->Name == Smoke);
  EXPECT_GT(Hear(0.3f), Silence);

  const auto clip = SoundClip::Find(Hiss);
  const Ref<SoundSource> still = SoundHelper::PlayBGM(clip, 0.5f, false);
  EXPECT_TRUE(still->Loop && still->IgnoreListenerVolume && !still->IsPlaying());
  // A length of 0 means no end, so only the second of these outlives the wait below.
  const Ref<SoundSource> flat = SoundHelper::PlayLoopSound(clip, 2, 0.5f),
                         endless = SoundHelper::PlayLoopSound(clip, 0, 0.5f);
  const Ref<SoundSource> placed = Helper().PlayLoopSound(Smoke, Vec3(1, 1, 0), 2, 0.5f);
  EXPECT_TRUE(placed->GetNode().Name == "One shot audio" && placed->SpatialBlend == 0.6f);
  Wait(2.1);
  EXPECT_TRUE(!flat && !placed && endless && endless->IsPlaying());

  const Ref<SoundSource> swell = Helper().PlayFadeSound(Smoke, 2, 0.8f);
  EXPECT_EQ(swell->GetNode().Parent(), Helper().Node());
  // The sound holds its volume before it falls: a straight fade over 2 s would already be at 0.64
  // here.
  Wait(0.4);
  EXPECT_NEAR(swell->Volume(), 0.8f, 0.05f);
  Wait(0.8);
  EXPECT_NEAR(swell->Volume(), 0.4f, 0.05f);
  Wait(0.9);
  EXPECT_FALSE(swell);
}

TEST_F(OlderSound, FadesEndOnTimeAndQuietlyWhenTheSourceGoes) {
  // The fades run on a separate node, so they go on when the source they act on is destroyed.
  const Ref<SceneNode> host = SceneNode::Create("Host");
  const Ref<SoundSource> silent = Loose(0);
  // At volume 0 there is nothing to fade: the source stops within the call, and the last argument
  // has it destroyed by the next frame.
  host->Add<SoundSource>()->StartRoutine(Sound::FadeOut(silent, 1, {}, true));
  EXPECT_FALSE(silent->IsPlaying());
  Step();
  EXPECT_FALSE(silent);

  const Ref<SoundSource> linear = Loose(1);
  host->Get<SoundSource>()->StartRoutine(Sound::FadeOut(linear, 0.5f, {}, false));
  Wait(0.25);
  EXPECT_NEAR(linear->Volume(), 0.5f, 0.05f);
  Wait(0.25);
  // The last step of the fade may fall just before or after 0.5 s, so either state will do until
  // two more frames have run.
  EXPECT_TRUE(linear->IsPlaying() || linear->Volume() == 0);
  Step(2);
  EXPECT_TRUE(linear && !linear->IsPlaying());

  const Ref<SoundSource> gone = Loose(1);
  host->Get<SoundSource>()->StartRoutine(Sound::FadeOut(gone, 1, {}, true));
  const Ref<SoundSource> rising = Loose(1);
  host->Get<SoundSource>()->StartRoutine(Sound::FadeIn(rising, 0.5f, 1, 0.6f, {}));
  Wait(0.3);
  // Goes 0.3 s into its one-second fade; the waits below run the frames in which the fade finds it
  // missing.
  gone->GetNode().Destroy();
  EXPECT_TRUE(rising->IsPlaying());  // the delay leaves it as it was
  // One second in, the 0.5 s delay is over and the one-second rise to 0.6 is half done.
  Wait(0.7);
  EXPECT_NEAR(rising->Volume(), 0.3f, 0.05f);
  Wait(0.6);
  EXPECT_FLOAT_EQ(rising->Volume(), 0.6f);
}

}  // namespace
