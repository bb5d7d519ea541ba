/*
 * Rotates music over the sources in Datas, with Index marking the current one. Stop hands a
 * playing source to FadeOut and moves Index on, so that Play can start the next track while the
 * old one fades. FadeOuts holds the running fades by index, and an entry goes when its fade ends
 * or is cancelled.
 */
#include "presentation/sound/SoundBGM.h"

REGISTER_COMPONENT(SoundBGM);

constexpr float FadeSeconds = 0.8f;

Ref<SoundSource> SoundBGM::CreateSource() {
  const auto source = SoundBase::CreateSource();
  source->IgnoreListenerVolume = true;
  return source;
}

void SoundBGM::SetScale(float scale) {
  Scale = scale;
  for (const Data& data : Datas) {
    if (data.Source->IsPlaying()) data.Source->SetVolume(data.Volume * scale);
  }
}

void SoundBGM::Play(std::string_view clip, bool loop, float volume) {
  if (!IsActive() || !ValidClip(clip)) return;
  const bool playsAlready = IsPlaying() && !FadeOuts.Get(Index) && CurData().Source->Clip->Name == clip;
  if (!playsAlready) {
    Stop();
    const Ref<SoundSource> source = CurData().Source;
    // The source reached may still be fading from an earlier turn. Cancelling ends that routine
    // before its own ClearSource, so the old clip is freed here.
    if (CancelFade(Index)) ClearSource(source);
    source->Clip = LoadClip(clip);
    source->Loop = loop;
  }
  CurData().Volume = volume;
  CurData().Source->SetVolume(Scale * volume);
  if (!playsAlready) CurData().Source->Play();
}

void SoundBGM::Stop() {
  if (IsPlaying()) {
    CancelFade(Index);
    FadeOuts.Add(Index, StartRoutine(FadeOut(Index)));
  } else if (CurData().Source->Clip) {
    ClearSource(CurData().Source);
  } else {
    return;
  }
  SetCurIndex(Index + 1);
}

bool SoundBGM::CancelFade(int index) {
  FadeOuts.Get(index).Stop();
  return FadeOuts.Remove(index);
}

Routine SoundBGM::FadeOut(int index) {
  co_await FadeToSilence(Datas[index].Source, FadeSeconds);
  ClearSource(Datas[index].Source);
  FadeOuts.Remove(index);
}
