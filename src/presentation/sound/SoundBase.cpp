/*
 * Holds what the sound channels share: making sources, loading clips by name from the folder in
 * Path, and fading or freeing them. Init fills Datas through the virtual CreateSource, so a
 * subclass's flags reach each source.
 */
#include "presentation/sound/SoundBase.h"

void SoundBase::Describe(Schema<SoundBase>& schema) { FIELDS(Path, DataCount); }

void SoundBase::Init(float scale) {
  SetScale(scale);
  Datas.clear();
  for (int i = 0; i < DataCount; ++i) Datas.push_back({CreateSource()});
}

bool SoundBase::IsPlaying() const { return Index < std::ssize(Datas) && Datas[Index].Source->IsPlaying(); }

Ref<SoundSource> SoundBase::CreateSource() {
  const auto source = SceneNode::Create("AudioSource", NodeRef())->Add<SoundSource>();
  source->IgnoreListenerPause = true;
  return source;
}

Shared<const SoundClip> SoundBase::LoadClip(std::string_view clip) const {
  const auto found = SoundClip::Find(Format("{0}/{1}", Path, clip));
  if (!found) Log::Warning("missing sound: {0}/{1}", Path, clip);
  return found;
}

void SoundBase::ClearSource(Ref<SoundSource> source) {
  source->Stop();
  if (const auto clip = std::exchange(source->Clip, {})) clip->Unload();
}

// Each step is a share of the starting volume, which keeps the line straight: from 0.6 over 2
// seconds it loses 0.3 a second. With 0 seconds it returns at once and leaves the volume as it
// was.
Routine SoundBase::FadeToSilence(Ref<SoundSource> source, float seconds) {
  const float start = source->Volume();
  while (seconds > 0 && start > 0 && source->Volume() > 0) {
    source->SetVolume(source->Volume() - start * Clock::RealDelta() / seconds);
    co_await NextFrame{};
  }
}
