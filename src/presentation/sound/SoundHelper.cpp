/*
 * Plays sound in two ways: static functions build a new scene node with a source for one sound,
 * while members pass clip names on to m_Music and m_Sound. The named forms of PlayFadeSound and
 * PlayLoopSound look the clip up and then call the forms that take a clip. Static functions that
 * need the 3D fields or a routine go through Inst(), so the manager must exist before they are
 * called. Extra music stays in AddedMusicList, even when stopped, until ClearAddedMusic empties
 * it.
 */
#include "presentation/sound/SoundHelper.h"

REGISTER_COMPONENT(SoundHelper);

void SoundHelper::Describe(Schema<SoundHelper>& schema) {
  FIELDS(MinDistance3D, MaxDistance3D, SpatialBlend3D, CustomCurve, m_Music, m_Sound);
}

// The option hooks come last, so that an override finds both channels initialised.
void SoundHelper::OnAwake() {
  m_Music->Init();
  m_Sound->Init();
  UpdateSoundOption();
  UpdateMusicOption();
}

Ref<SoundSource> SoundHelper::CreateAudioSource() { return SceneNode::Create("AudioSource")->Add<SoundSource>(); }

Ref<SoundSource> SoundHelper::CreateAttachAudioSource(Ref<SceneNode> parent) {
  const Ref<SoundSource> source = CreateAudioSource();
  source->GetNode().SetParent(parent);
  // Set after the parent, so that the zero offset counts from the parent and the source sits on
  // it.
  source->GetNode().SetLocalPosition({});
  return source;
}

Ref<SoundSource> SoundHelper::CreateAttach3DAudioSource(Ref<SceneNode> parent, float volume, bool loop) {
  const Ref<SoundHelper> helper = Inst();
  const Ref<SoundSource> source = CreateAttachAudioSource(parent);
  source->MinDistance = helper->MinDistance3D;
  source->MaxDistance = helper->MaxDistance3D;
  source->SpatialBlend = helper->SpatialBlend3D;
  source->SetVolume(volume);
  source->Loop = loop;
  source->RollOff = helper->CustomCurve;
  return source;
}

// Nothing here destroys the node when the clip ends, looping or not, so its removal is left to the
// caller.
Ref<SoundSource> SoundHelper::PlayAttach3DSound(std::string_view clipName, Ref<SceneNode> parent, float volume,
                                                bool loop) {
  const Ref<SoundSource> source = CreateAttach3DAudioSource(parent, volume, loop);
  source->Clip = Inst()->FindSoundClip(clipName);
  source->Play();
  return source;
}

// Shared set-up for sounds at a fixed place. It neither plays the source nor schedules its end,
// since the callers differ in that, and it leaves RollOff alone, unlike CreateAttach3DAudioSource.
Ref<SoundSource> SoundHelper::MakeOneShot(Shared<const SoundClip> clip, Vec3 position, float volume) {
  const Ref<SoundHelper> helper = Inst();
  const Ref<SceneNode> node = SceneNode::Create("One shot audio");
  node->SetPosition(position);
  const Ref<SoundSource> source = node->Add<SoundSource>();
  source->Clip = std::move(clip);
  source->SetVolume(volume);
  source->MinDistance = helper->MinDistance3D;
  source->MaxDistance = helper->MaxDistance3D;
  source->SpatialBlend = helper->SpatialBlend3D;
  return source;
}

Ref<SoundSource> SoundHelper::PlayAudioClip(Shared<const SoundClip> clip, Vec3 position, float volume, float playTime) {
  if (!clip) return nullptr;
  // Read before the clip is moved into the source, because `clip` can't be relied on afterwards.
  const float length = clip->Length;
  const Ref<SoundSource> source = MakeOneShot(std::move(clip), position, volume);
  source->Loop = playTime != 0;
  source->Play();
  // A 2-second clip with a `playTime` of 5 loops and is cut after 5 seconds; with 0 it plays once
  // and the node goes after 2.
  source->GetNode().Destroy(playTime != 0 ? playTime : length);
  return source;
}

// The volume is used as given; AddMusic multiplies in the channel's scale before it calls this.
Ref<SoundSource> SoundHelper::PlayBGM(Shared<const SoundClip> clip, float volume, bool isPlay) {
  const Ref<SoundSource> source = CreateAudioSource();
  source->Clip = std::move(clip);
  source->SetVolume(volume);
  source->Loop = source->IgnoreListenerVolume = true;
  if (isPlay) source->Play();
  return source;
}

Ref<SoundSource> SoundHelper::PlayLoopSound(Shared<const SoundClip> clip, float playTime, float volume) {
  const Ref<SoundSource> source = CreateAudioSource();
  source->Clip = std::move(clip);
  source->SetVolume(volume);
  source->Loop = true;
  source->Play();
  // With 0 or less nothing here ends the loop, and the caller has to destroy the node through the
  // returned handle.
  if (playTime > 0) source->GetNode().Destroy(playTime);
  return source;
}

Ref<SoundSource> SoundHelper::PlayLoopSound(Shared<const SoundClip> clip, Vec3 position, float playTime, float volume) {
  const Ref<SoundSource> source = MakeOneShot(std::move(clip), position, volume);
  source->Loop = true;
  source->Play();
  if (playTime > 0) source->GetNode().Destroy(playTime);
  return source;
}

Ref<SoundSource> SoundHelper::PlayFadeSound(Shared<const SoundClip> clip, float playTime, float volume) {
  const Ref<SoundHelper> helper = Inst();
  const Ref<SoundSource> source = SceneNode::Create("AudioSource", helper->NodeRef())->Add<SoundSource>();
  source->Clip = std::move(clip);
  // Silent before Play, so that the sound isn't heard at another volume before the fade begins.
  source->SetVolume(0);
  source->Play();
  helper->StartRoutine(FadeInOut(source, playTime, volume));
  return source;
}

// For a `fadeTime` of 5 the volume climbs for 1 second and falls for 4.
Routine SoundHelper::FadeInOut(Ref<SoundSource> source, float fadeTime, float volume) {
  co_await Sound::FadeIn(source, 0, 0.2f * fadeTime, volume, {});
  co_await Sound::FadeOut(source, 0.8f * fadeTime, {}, false);
  // The caller was given the handle and may have destroyed the node during the waits.
  if (source) source->GetNode().Destroy();
}

void SoundHelper::UpdateMusicVolume(eSoundStateType type) {
  m_Music->UpdateVolume(type);
  for (const auto& [name, source] : AddedMusicList) {
    if (source) source->SetVolume(m_Music->Scale);
  }
}

void SoundHelper::UpdateSoundVolume(eSoundStateType type) { m_Sound->UpdateVolume(type); }
bool SoundHelper::IsMusicPlaying(std::string_view clipName) const { return m_Music->IsPlaying(clipName); }
void SoundHelper::StopBGM(float fadeoutTime) { m_Music->Stop(fadeoutTime); }

void SoundHelper::PlayBGM(std::string_view clipName, float volume) {
  if (!m_Music->IsPlaying(clipName)) m_Music->Play(clipName, volume);
}

void SoundHelper::PlayRnadBGM(std::span<const std::string> clipNames) {
  if (clipNames.empty()) return;
  // This relies on Rng::Int leaving out its upper bound: three names ask for 0 to 3, and index 3
  // would be past the end. The volume of the current track is carried over, and if the pick is
  // already playing, PlayBGM leaves it alone.
  PlayBGM(clipNames[Rng::Int(0, static_cast<int>(clipNames.size()))], m_Music->CurVolume());
}

void SoundHelper::AddMusic(const std::string& clipName, float volume, bool isPlay) {
  // A name can be added once; a repeat is ignored, even with another volume. StopAddedMusic
  // doesn't free the name, only ClearAddedMusic does.
  if (AddedMusicList.Contains(clipName)) return;
  AddedMusicList.Add(clipName, PlayBGM(FindMusicClip(clipName), m_Music->Scale * volume, isPlay));
}

void SoundHelper::PlayAddedMusic(const std::string& clipName) {
  // An unknown name gives an empty handle, so the call does nothing.
  if (const Ref<SoundSource> source = AddedMusicList.Get(clipName)) source->Play();
}

void SoundHelper::StopAddedMusic(const std::string& clipName) {
  const Ref<SoundSource> source = AddedMusicList.Get(clipName);
  if (!source) return;
  if (source->Clip) source->Clip->Unload();
  source->Stop();
}

void SoundHelper::SetAddedMusicVolume(const std::string& clipName, float volume) {
  if (const Ref<SoundSource> source = AddedMusicList.Get(clipName)) source->SetVolume(volume);
}

void SoundHelper::SetAddedMusicVolume(float volume) {
  for (const auto& [name, source] : AddedMusicList) {
    if (source) source->SetVolume(volume);
  }
}

Ref<SoundSource> SoundHelper::GetAddedMusic(const std::string& clipName) const { return AddedMusicList.Get(clipName); }

void SoundHelper::ClearAddedMusic() {
  for (const auto& [name, source] : AddedMusicList) {
    // GetAddedMusic hands sources out, so one may have been destroyed elsewhere and left an empty
    // handle in the list.
    if (!source) continue;
    // The clip is reached through the source, so it is unloaded before the node is destroyed.
    if (source->Clip) source->Clip->Unload();
    source->GetNode().Destroy();
  }
  AddedMusicList.clear();
}

bool SoundHelper::IsPlaying(std::string_view clipName) const { return m_Sound->IsPlaying(clipName); }
void SoundHelper::PlaySound(std::string_view clipName) { m_Sound->Play(clipName); }
void SoundHelper::PlaySound(std::string_view clipName, float volume) { m_Sound->Play(clipName, volume); }
void SoundHelper::PlaySound(std::string_view clipName, Vec3 position) { m_Sound->Play(clipName, position); }

void SoundHelper::PlaySound(std::string_view clipName, Vec3 position, float volume) {
  m_Sound->Play(clipName, position, volume);
}

void SoundHelper::PlayRandSound(std::span<const std::string> clipNames) {
  // An empty list has nothing to index, so it is checked before the pick. The upper bound must be
  // exclusive here too.
  if (!clipNames.empty()) PlaySound(clipNames[Rng::Int(0, static_cast<int>(clipNames.size()))]);
}

void SoundHelper::PlayRandSound(std::span<const std::string> clipNames, Vec3 position) {
  if (!clipNames.empty()) PlaySound(clipNames[Rng::Int(0, static_cast<int>(clipNames.size()))], position);
}

void SoundHelper::PlayDelaySound(std::string clipName, float delay) {
  if (delay <= 0) return PlaySound(clipName);
  // The name is moved into the routine, which keeps its own copy: the wait outlasts this call, and
  // a view of the string would dangle.
  StartRoutine(PlayLater(m_Sound, std::move(clipName), delay));
}

Routine SoundHelper::PlayLater(Ref<Sound> sound, std::string clipName, float delay) {
  co_await Seconds{delay};
  // The channel may be gone by the time the delay is over.
  if (sound) sound->Play(clipName);
}

Ref<SoundSource> SoundHelper::PlayFadeSound(std::string_view clipName, float playTime, float volume) {
  return PlayFadeSound(FindSoundClip(clipName), playTime, volume);
}

Ref<SoundSource> SoundHelper::PlayLoopSound(std::string_view clipName, float playTime, float volume) {
  // The named forms multiply in the effects volume, while the forms that take a clip use the
  // number as given: 0.5 on the channel and 0.8 asked for give 0.4.
  return PlayLoopSound(FindSoundClip(clipName), playTime, m_Sound->Volume * volume);
}

Ref<SoundSource> SoundHelper::PlayLoopSound(std::string_view clipName, Vec3 position, float playTime, float volume) {
  return PlayLoopSound(FindSoundClip(clipName), position, playTime, m_Sound->Volume * volume);
}

Shared<const SoundClip> SoundHelper::FindSoundClip(std::string_view clipName) const {
  return m_Sound->FindClip(clipName);
}

Shared<const SoundClip> SoundHelper::FindMusicClip(std::string_view clipName) const {
  return m_Music->FindClip(clipName);
}
