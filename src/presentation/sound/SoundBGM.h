#pragma once

#include "presentation/sound/SoundBase.h"

// The music channel. One track plays at a time, while the one before it fades out on another source.
class SoundBGM : public SoundBase {
 public:
  void SetScale(float scale) override;
  // Asking for the track that is playing only sets its volume.
  void Play(std::string_view clip, bool loop, float volume);
  void Stop();

 private:
  Ref<SoundSource> CreateSource() override;
  Routine FadeOut(int index);
  // False when that source was not fading.
  bool CancelFade(int index);

  OrderedMap<int, RoutineHandle> FadeOuts;  // By the source's index.
};
