/*
 * Plays clips by name over a ring of sources, and fades them. FindClip loads a folder into a
 * dictionary at the first request; the Play methods then hand the clip to the current source or to
 * SoundHelper. Music changes the folder and the sources, and crosses from one track to the next
 * with the two static fades, which step the volume once a frame in real time. Init must have
 * filled the ring before anything uses CurData, whose bounds check throws on an empty one.
 */
#include "presentation/sound/Sound.h"

#include "presentation/sound/SoundHelper.h"

REGISTER_COMPONENT(Sound);
REGISTER_COMPONENT(Music);

namespace {

// The share of the way along a fade, through its curve. Past the end it is whole, so that no curve holds a fade
// open for ever.
float Shape(const KeyCurve& curve, float elapsed, float fadeTime) {
  // This also catches a fade time of 0, before the division below.
  if (elapsed >= fadeTime) return 1;
  const float t = Math::Clamp01(elapsed / fadeTime);
  return curve.Keys.empty() ? t : curve.Evaluate(t);
}

// Runs the same curve backwards, so one rising curve serves both fades. Half a second into a fade
// of 2 s it is read at 0.75.
float ShapeOut(const KeyCurve& curve, float elapsed, float fadeTime) {
  if (elapsed >= fadeTime) return 0;
  const float t = Math::Clamp01(1 - elapsed / fadeTime);
  return curve.Keys.empty() ? t : curve.Evaluate(t);
}

}  // namespace

void Sound::Describe(Schema<Sound>& schema) { FIELDS(FadeCurve, Scale, Volume, AudioSourceCount); }

Routine Sound::FadeOut(Ref<SoundSource> source, float fadeTime, KeyCurve curve, bool destroy) {
  if (!source) co_return;
  const float start = source->Volume();
  // The source may go during any wait, so it is tested again after each. The fade starts from the
  // present volume: 0.8 on a straight line over 2 s is 0.6 after half a second. A source that is
  // already silent skips the loop and is stopped at once.
  for (float elapsed = 0; source && source->Volume() > 0; elapsed += Clock::RealDelta()) {
    source->SetVolume(start * ShapeOut(curve, elapsed, fadeTime));
    co_await NextFrame{};
  }
  if (!source) co_return;
  source->SetVolume(0);
  if (source->Clip) source->Clip->Unload();
  source->Stop();
  if (destroy) source->GetNode().Destroy();
}

Routine Sound::FadeIn(Ref<SoundSource> source, float delay, float fadeTime, float volume, KeyCurve curve) {
  if (!source) co_return;
  if (delay > 0) co_await RealSeconds{delay};
  if (!source) co_return;
  // A source is never louder than whole, so a fade to more would not end.
  const float to = Math::Clamp01(volume);
  source->SetVolume(0);
  // Starts at volume 0, before the loop, so the clip is already running as it grows louder. With a
  // target of 0 the loop is skipped and the clip plays on in silence.
  source->Play();
  for (float elapsed = 0; source && source->Volume() < to; elapsed += Clock::RealDelta()) {
    source->SetVolume(to * Shape(curve, elapsed, fadeTime));
    co_await NextFrame{};
  }
  if (source) source->SetVolume(to);
}

Ref<SoundSource> Sound::CurAudioSource() const { return MyList.empty() ? nullptr : CurData().Source; }

bool Sound::IsCurMuted() const {
  const Ref<SoundSource> source = CurAudioSource();
  return source && source->Mute;
}

// Looks at the current source's Clip, which Music::Play assigns; Sound's own Play methods pass
// theirs to PlayOneShot instead.
bool Sound::IsPlaying(std::string_view clipName) const {
  const Ref<SoundSource> source = CurAudioSource();
  return source && source->Clip && source->Clip->Name == clipName && source->IsPlaying();
}

float Sound::CurVolume() const { return CurData().Volume; }
void Sound::SetCurVolume(float volume) { CurData().Volume = volume; }

void Sound::LoadSources(std::string_view folder) {
  mSourceDic.clear();
  for (const auto& clip : SoundClip::FindAll(folder)) mSourceDic.Add(clip->Name, clip);
  // Set even if the folder held nothing, so that FindClip does not search it again at each call.
  mSourceDicBuilt = true;
}

void Sound::InitSourceDic() { LoadSources("Sounds/sfx"); }

Ref<SoundSource> Sound::CreateSource() { return SceneNode::Create("AudioSource", NodeRef())->Add<SoundSource>(); }

void Sound::Init() {
  for (const AudioSourceData& data : MyList) {
    if (!data.Source) continue;
    if (data.Source->Clip) data.Source->Clip->Unload();
    data.Source->GetNode().Destroy();
  }
  MyList.clear();
  // CreateSource is virtual, so Music fills its ring with looping sources here.
  for (int i = 0; i < AudioSourceCount; ++i) MyList.emplace_back(CreateSource(), 1);
  mCurSoruceIndex = 0;
}

Shared<const SoundClip> Sound::FindClip(std::string_view clipName) {
  if (clipName.empty()) return nullptr;
  if (!mSourceDicBuilt) InitSourceDic();
  return mSourceDic.Get(std::string(clipName));
}

void Sound::Play(std::string_view clipName) {
  // Moves on before the mute test, so the test is of the source that would play. In a ring of 3,
  // index 2 goes to 3 and wraps to 0.
  SetCurSourceIndex(mCurSoruceIndex + 1);
  if (IsCurMuted()) return;
  if (const auto clip = FindClip(clipName)) CurData().Source->PlayOneShot(clip, Volume);
}

void Sound::Play(std::string_view clipName, float volume) {
  if (IsCurMuted()) return;
  if (const auto clip = FindClip(clipName)) CurData().Source->PlayOneShot(clip, Volume * volume);
}

// The current source's mute decides here too, although the sound does not come from that source.
void Sound::Play(std::string_view clipName, Vec3 position) {
  if (!IsCurMuted()) SoundHelper::PlayAudioClip(FindClip(clipName), position, Volume);
}

void Sound::Play(std::string_view clipName, Vec3 position, float volume) {
  if (!IsCurMuted()) SoundHelper::PlayAudioClip(FindClip(clipName), position, Volume * volume);
}

void Sound::Play(std::string_view clipName, Vec3 position, float volume, float playTime) {
  if (!IsCurMuted()) SoundHelper::PlayAudioClip(FindClip(clipName), position, Volume * volume, playTime);
}

bool Sound::IsPlay(eSoundStateType type) const {
  const Ref<SoundSource> source = CurAudioSource();
  return type == eSoundStateType::ON && source && source->IsPlaying();
}

void Sound::Stop() {
  CurData().Source->Stop();
  CurData().Source->Clip = nullptr;
}

// Touches the current source alone. A Scale of 0 mutes even when ON, and the Play methods then do
// nothing; a Scale of 0.5 with a Volume of 0.8 gives 0.4.
void Sound::UpdateVolume(eSoundStateType type) {
  const float scale = type == eSoundStateType::ON ? Scale : 0;
  CurData().Source->SetVolume(scale * Volume);
  CurData().Source->Mute = scale <= 0;
}

void Music::InitSourceDic() { LoadSources("Sounds/bgm"); }

Ref<SoundSource> Music::CreateSource() {
  const Ref<SoundSource> source = Sound::CreateSource();
  source->Loop = source->IgnoreListenerVolume = true;
  return source;
}

// The old track fades out over 2 s on its own source; the new one waits a second, then fades in over 3.
void Music::Play(std::string_view clipName, float volume) {
  if (IsCurMuted()) return;
  // Ends the fades still running, which would otherwise go on setting volumes against the new
  // ones.
  StopAllRoutines();
  // If nothing is playing, the new track takes the current source and the ring does not move.
  if (CurAudioSource()->IsPlaying()) {
    StartRoutine(FadeOut(CurAudioSource(), 2, FadeCurve, false));
    SetCurSourceIndex(mCurSoruceIndex + 1);
  }
  const Ref<SoundSource> source = CurAudioSource();
  source->Clip = FindClip(clipName);
  // With an unknown name the old track still fades away, and nothing follows it.
  if (!source->Clip) return;
  CurData().Volume = Volume * volume;
  StartRoutine(FadeIn(source, 1, 3, Volume * volume * Scale, FadeCurve));
}

void Music::Stop(float fadeoutTime) {
  // A fade-in still running would raise the volume again while this one lowers it.
  StopAllRoutines();
  StartRoutine(FadeOut(CurAudioSource(), fadeoutTime, {}, false));
}

void Music::UpdateVolume(eSoundStateType type) {
  // Overwrites Scale, which Play multiplies into its target, so a track started while OFF runs
  // silently.
  Scale = type == eSoundStateType::OFF ? 0 : 1;
  CurData().Source->SetVolume(Scale * Volume);
}

Routine Music::_Play(float volume, bool loop) {
  for (;;) {
    const Ref<SoundSource> source = CurAudioSource();
    co_await FadeIn(source, 0, 2, volume * Scale, FadeCurve);
    // The 4 s are the two fades: a clip of 60 s fades in for 2, holds for 56 and fades out for 2.
    // A silence of 2 s follows before the next round.
    co_await Seconds{source && source->Clip ? source->Clip->Length - 4 : 0};
    co_await FadeOut(source, 2, FadeCurve, false);
    co_await Seconds{2};
    if (!loop) co_return;
  }
}
