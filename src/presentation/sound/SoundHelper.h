#pragma once

#include "foundation/DontDestroy.h"
#include "presentation/sound/Sound.h"

// The older manager of sound, over a Music and a Sound, with extra music sources by name. Its statics make sources
// of every kind; the positional ones take their distances and blend from the manager's fields.
class SoundHelper : public DontDestroy<SoundHelper> {
 public:
  static void Describe(Schema<SoundHelper>& schema);

  // A new object "AudioSource" with a source that waits to be played.
  static Ref<SoundSource> CreateAudioSource();
  static Ref<SoundSource> CreateAttachAudioSource(Ref<SceneNode> parent);
  // With the manager's distances, blend and roll-off.
  static Ref<SoundSource> CreateAttach3DAudioSource(Ref<SceneNode> parent, float volume, bool loop);
  static Ref<SoundSource> PlayAttach3DSound(std::string_view clipName, Ref<SceneNode> parent, float volume, bool loop);
  // A "One shot audio" object at a place, gone after the clip, or after `playTime`, during which it loops.
  static Ref<SoundSource> PlayAudioClip(Shared<const SoundClip> clip, Vec3 position, float volume, float playTime = 0);
  // Looping, and deaf to the listener's volume.
  static Ref<SoundSource> PlayBGM(Shared<const SoundClip> clip, float volume, bool isPlay);
  // With a `playTime` above 0 the source is destroyed after it.
  static Ref<SoundSource> PlayLoopSound(Shared<const SoundClip> clip, float playTime, float volume);
  static Ref<SoundSource> PlayLoopSound(Shared<const SoundClip> clip, Vec3 position, float playTime, float volume);
  // Swells in over a fifth of `playTime`, dies away over the rest, and is destroyed.
  static Ref<SoundSource> PlayFadeSound(Shared<const SoundClip> clip, float playTime, float volume);
  static Routine FadeInOut(Ref<SoundSource> source, float fadeTime, float volume);

  // What the player's options would set; nothing does here.
  virtual void UpdateSoundOption() {}
  virtual void UpdateMusicOption() {}

  void UpdateMusicVolume(eSoundStateType type);
  void UpdateSoundVolume(eSoundStateType type);
  bool IsMusicPlaying(std::string_view clipName) const;
  void StopBGM(float fadeoutTime);
  // Asking for the track that plays does nothing.
  void PlayBGM(std::string_view clipName, float volume);
  void PlayRnadBGM(std::span<const std::string> clipNames);

  // Extra music, by name, beside the main track.
  void AddMusic(const std::string& clipName, float volume, bool isPlay);
  void PlayAddedMusic(const std::string& clipName);
  void StopAddedMusic(const std::string& clipName);
  void SetAddedMusicVolume(const std::string& clipName, float volume);
  void SetAddedMusicVolume(float volume);
  Ref<SoundSource> GetAddedMusic(const std::string& clipName) const;
  void ClearAddedMusic();

  bool IsPlaying(std::string_view clipName) const;
  void PlaySound(std::string_view clipName);
  void PlaySound(std::string_view clipName, float volume);
  void PlaySound(std::string_view clipName, Vec3 position);
  void PlaySound(std::string_view clipName, Vec3 position, float volume);
  void PlayRandSound(std::span<const std::string> clipNames);
  void PlayRandSound(std::span<const std::string> clipNames, Vec3 position);
  // After `delay` seconds of game time; at once when it is 0 or less.
  void PlayDelaySound(std::string clipName, float delay);
  Ref<SoundSource> PlayFadeSound(std::string_view clipName, float playTime, float volume);
  Ref<SoundSource> PlayLoopSound(std::string_view clipName, float playTime, float volume);
  Ref<SoundSource> PlayLoopSound(std::string_view clipName, Vec3 position, float playTime, float volume);
  Shared<const SoundClip> FindSoundClip(std::string_view clipName) const;
  Shared<const SoundClip> FindMusicClip(std::string_view clipName) const;

  float MinDistance3D = 5;
  float MaxDistance3D = 8;
  float SpatialBlend3D = 0.6f;
  KeyCurve CustomCurve;  // The roll-off of the attached positional sources; empty is a straight fade.
  Ref<Music> m_Music;
  Ref<Sound> m_Sound;
  OrderedMap<std::string, Ref<SoundSource>> AddedMusicList;

 protected:
  void OnAwake() override;

 private:
  static Ref<SoundSource> MakeOneShot(Shared<const SoundClip> clip, Vec3 position, float volume);
  static Routine PlayLater(Ref<Sound> sound, std::string clipName, float delay);
};
