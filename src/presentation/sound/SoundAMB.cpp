/*
 * Keeps looping ambience layers in DataDic and cross-fades them. Play either adjusts a layer that
 * already has the clip, or sends the old source to FadeOut through Stop and starts a new one under
 * FadeIn. A layer leaves DataDic as its fade-out starts, so from then on that routine has to
 * destroy the node.
 */
#include "presentation/sound/SoundAMB.h"

REGISTER_COMPONENT(SoundAMB);

Ref<SoundSource> SoundAMB::CreateSource() {
  const auto source = SoundBase::CreateSource();
  source->IgnoreListenerVolume = source->Loop = true;
  return source;
}

void SoundAMB::SetScale(float scale) {
  Scale = scale;
  for (const auto& [number, layer] : DataDic) layer.Source->SetVolume(layer.Volume * scale);
}

void SoundAMB::Play(int layer, std::string_view clip, float volume, float fadeTime) {
  if (!IsActive() || !ValidClip(clip)) return;
  if (Layer* live = DataDic.Find(layer); live && live->Source->Clip && live->Source->Clip->Name == clip) {
    live->Volume = volume;
    return live->Source->SetVolume(Scale * volume);
  }
  Stop(layer, fadeTime);
  const Ref<SoundSource> source = CreateSource();
  source->Clip = LoadClip(clip);
  DataDic.Add(layer, {{source, volume}, StartRoutine(FadeIn(source, Math::Clamp01(Scale * volume), fadeTime))});
}

void SoundAMB::Stop(int layer, float fadeTime) {
  const Layer leaving = DataDic.Get(layer);
  if (!DataDic.Remove(layer)) return;
  // Both fades write the source's volume, so the fade-in has to end before the fade-out starts.
  leaving.FadingIn.Stop();
  StartRoutine(FadeOut(leaving.Source, fadeTime));
}

void SoundAMB::StopAll() {
  for (const int layer : DataDic.Keys()) Stop(layer, 0);
}

Routine SoundAMB::FadeIn(Ref<SoundSource> source, float to, float fadeTime) {
  source->SetVolume(fadeTime > 0 ? 0 : to);
  source->Play();
  // With a target of 0.5 and 2 seconds the volume rises by 0.25 a second. A fade time of 0 has
  // already started at the target, so the loop and its division are skipped.
  while (source->Volume() < to) {
    source->SetVolume(std::min(to, source->Volume() + to * Clock::RealDelta() / fadeTime));
    co_await NextFrame{};
  }
}

Routine SoundAMB::FadeOut(Ref<SoundSource> source, float fadeTime) {
  co_await FadeToSilence(source, fadeTime);
  ClearSource(source);
  source->GetNode().Destroy();
}
