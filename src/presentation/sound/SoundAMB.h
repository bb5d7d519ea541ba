#pragma once

#include "presentation/sound/SoundBase.h"

// The ambience channel: any number of looping layers, each under a number that the caller chooses.
class SoundAMB : public SoundBase {
 public:
  void SetScale(float scale) override;
  // Another clip on a live layer cross-fades; the same clip only sets the volume.
  void Play(int layer, std::string_view clip, float volume, float fadeTime);
  void Stop(int layer, float fadeTime);
  void StopAll();

 private:
  struct Layer : Data {
    RoutineHandle FadingIn;
  };

  Ref<SoundSource> CreateSource() override;
  static Routine FadeIn(Ref<SoundSource> source, float to, float fadeTime);
  static Routine FadeOut(Ref<SoundSource> source, float fadeTime);

  OrderedMap<int, Layer> DataDic;
};
