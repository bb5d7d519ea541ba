#pragma once

#include "engine/audio/SoundSource.h"

enum class eSoundStateType { ON = 0, OFF = 1 };

// One source of a Sound's ring, with the volume asked of it.
struct AudioSourceData {
  AudioSourceData(Ref<SoundSource> source, float volume) : Source(std::move(source)), Volume(volume) {}

  Ref<SoundSource> Source;
  float Volume;
};

// The older way to sound, before the channels of SoundManager: effects by name from "Sounds/sfx", played in turn
// over a ring of sources. Music builds on it. Its fades, which everything uses, are static: the caller runs the
// routine on one of its own objects. An empty curve is a straight line. Both fades end quietly if the source goes.
class Sound : public Component {
 public:
  static void Describe(Schema<Sound>& schema);

  static Routine FadeOut(Ref<SoundSource> source, float fadeTime, KeyCurve curve, bool destroy);
  static Routine FadeIn(Ref<SoundSource> source, float delay, float fadeTime, float volume, KeyCurve curve);

  // The current entry's source.
  virtual Ref<SoundSource> CurAudioSource() const;
  virtual bool IsPlaying(std::string_view clipName) const;
  // The current entry's volume.
  virtual float CurVolume() const;
  virtual void SetCurVolume(float volume);
  virtual void InitSourceDic();
  virtual Ref<SoundSource> CreateSource();
  // Makes the ring afresh, destroying the sources it had.
  virtual void Init();
  // Empty for an empty name, or one that is not in the folder.
  virtual Shared<const SoundClip> FindClip(std::string_view clipName);
  virtual void UpdateSound() {}
  // On the next source of the ring, at Volume.
  virtual void Play(std::string_view clipName);
  // On the current source, at Volume × volume.
  virtual void Play(std::string_view clipName, float volume);
  // As one-shot objects at a place in the world, through SoundHelper.
  virtual void Play(std::string_view clipName, Vec3 position);
  virtual void Play(std::string_view clipName, Vec3 position, float volume);
  virtual void Play(std::string_view clipName, Vec3 position, float volume, float playTime);
  virtual bool IsPlay(eSoundStateType type) const;
  virtual void Stop();
  // OFF mutes the current source.
  virtual void UpdateVolume(eSoundStateType type);

  KeyCurve FadeCurve;
  float Scale = 1;
  float Volume = 1;
  int AudioSourceCount = 1;
  std::vector<AudioSourceData> MyList;  // A ring: the current entry moves on by one at each flat Play.

 protected:
  AudioSourceData& CurData() { return MyList.at(mCurSoruceIndex); }
  const AudioSourceData& CurData() const { return MyList.at(mCurSoruceIndex); }
  // Past the last entry it wraps to the first.
  void SetCurSourceIndex(int index) { mCurSoruceIndex = index < std::ssize(MyList) ? index : 0; }
  bool IsCurMuted() const;
  // Every clip of a folder, by its name.
  void LoadSources(std::string_view folder);

  int mCurSoruceIndex = 0;
  OrderedMap<std::string, Shared<const SoundClip>> mSourceDic;
  bool mSourceDicBuilt = false;
};

// The older music: each track fades in on the next source while the last fades out on its own.
class Music : public Sound {
 public:
  using Sound::Play;
  using Sound::Stop;

  void InitSourceDic() override;
  Ref<SoundSource> CreateSource() override;
  void Play(std::string_view clipName, float volume) override;
  void Stop(float fadeoutTime);
  void PlayLoop(std::string_view /*clipName*/, float /*volume*/) {}
  // OFF silences the music, and ON brings it back, without muting the source.
  void UpdateVolume(eSoundStateType type) override;

 protected:
  // Fades the current track in, plays it out and fades it away, over and over when `loop`.
  Routine _Play(float volume, bool loop);
};
