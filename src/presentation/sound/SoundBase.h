#pragma once

#include "engine/audio/SoundSource.h"

// One channel of sound: a folder of clips, a few sources, and the player's volume for it.
class SoundBase : public Component {
 public:
  struct Data {
    Ref<SoundSource> Source;
    float Volume = 1;  // As last asked for, before the channel's scale.
  };

  static void Describe(Schema<SoundBase>& schema);
  static bool ValidClip(std::string_view clip) { return !clip.empty(); }

  virtual void Init(float scale);
  virtual void SetScale(float scale) { Scale = scale; }
  bool IsActive() const { return Scale > 0; }
  bool IsPlaying() const;

  std::string Path;
  float Scale = 1;

 protected:
  virtual Ref<SoundSource> CreateSource();
  Data& CurData() { return Datas.at(Index); }
  int CurIndex() const { return Index; }
  // Past the last source it wraps to the first.
  void SetCurIndex(int index) { Index = index < std::ssize(Datas) ? index : 0; }
  Shared<const SoundClip> LoadClip(std::string_view clip) const;
  // Stops the source and frees its clip.
  static void ClearSource(Ref<SoundSource> source);
  // Lowers the volume to nothing in a straight line, on real time.
  static Routine FadeToSilence(Ref<SoundSource> source, float seconds);

  int DataCount = 1;
  std::vector<Data> Datas;
  int Index = 0;
};
