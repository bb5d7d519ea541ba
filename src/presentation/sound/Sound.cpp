#include "presentation/sound/Sound.h"

namespace {

float Shape(const KeyCurve& curve, float t) { return curve.Keys.empty() ? t : curve.Evaluate(t); }

}  // namespace

Routine Sound::FadeOut(Ref<SoundSource> source, float fadeTime, KeyCurve curve, bool destroy) {
  const float start = source ? source->Volume() : 0;
  for (float elapsed = 0; source && source->Volume() > 0 && elapsed < fadeTime; elapsed += Clock::RealDelta()) {
    source->SetVolume(start * Shape(curve, 1 - elapsed / fadeTime));
    co_await NextFrame{};
  }
  if (!source) co_return;
  source->SetVolume(0);
  source->Stop();
  if (source->Clip) source->Clip->Unload();
  if (destroy) source->GetNode().Destroy();
}

Routine Sound::FadeIn(Ref<SoundSource> source, float delay, float fadeTime, float volume, KeyCurve curve) {
  if (delay > 0) co_await RealSeconds{delay};
  if (!source) co_return;
  source->SetVolume(0);
  source->Play();
  for (float elapsed = 0; source && elapsed < fadeTime; elapsed += Clock::RealDelta()) {
    source->SetVolume(volume * Shape(curve, elapsed / fadeTime));
    co_await NextFrame{};
  }
  if (source) source->SetVolume(volume);
}
