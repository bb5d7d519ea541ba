/*
 * Plays flat effects as one-shots on the channel's own source and positional ones on nodes of
 * their own. Both get their clip from FindAudible, which looks first in Clips, the index that Init
 * fills from the folder. Play3D also limits how densely one clip can stack, using StartTimes and
 * PlayDatas; loops bypass those limits.
 */
#include "presentation/sound/SoundSFX.h"

#include "engine/audio/SoundListener.h"

REGISTER_COMPONENT(SoundSFX);

void SoundSFX::Init(float scale) {
  Clips.clear();
  for (const auto& clip : SoundClip::FindAll(Path)) Clips.Add(clip->Name, clip);
  SoundBase::Init(scale);
}

void SoundSFX::SetScale(float scale) {
  Scale = scale;
  SoundListener::SetVolume(scale);
}

// An empty result covers a muted channel, an empty name and a missing clip alike, so callers need
// one check. A clip found only through LoadClip isn't added to Clips, so GetSimilars doesn't list
// it.
Shared<const SoundClip> SoundSFX::FindAudible(const std::string& clip) const {
  if (!IsActive() || !ValidClip(clip)) return {};
  return Clips.Contains(clip) ? Clips.Get(clip) : LoadClip(clip);
}

void SoundSFX::Play(const std::string& clip, float volume) {
  if (const auto found = FindAudible(clip)) CurData().Source->PlayOneShot(found, Scale * volume);
}

Ref<SoundSource> SoundSFX::CreateOneShot(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float volume,
                                         bool loop) {
  const auto found = FindAudible(clip);
  if (!found) return {};
  const Ref<SceneNode> node = SceneNode::Create("One shot audio", parent ? parent : NodeRef());
  node->SetPosition(position);
  const auto source = node->Add<SoundSource>();
  source->MinDistance = 6;
  source->MaxDistance = 14;
  source->SpatialBlend = 0.6f;
  source->Clip = found;
  source->Loop = loop;
  source->SetVolume(Scale * volume);
  source->Play();
  return source;
}

Ref<SoundSource> SoundSFX::Play3D(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float volume) {
  // A clip without an entry gets the default time and passes. A second start 0.004 seconds after
  // the first is dropped. The time is set only after a real start, so a failed one doesn't hold
  // back the next.
  if (StartTimes.Get(clip) > Clock::PreciseNow()) return {};
  const Ref<SoundSource> source = CreateOneShot(clip, position, parent, volume, false);
  if (!source) return {};
  source->GetNode().Destroy(source->Clip->Length);
  StartTimes[clip] = Clock::PreciseNow() + NonOverlapTime;

  auto& live = PlayDatas[clip];
  // Sounds that have ended had their nodes destroyed, which empties their handles. These must go
  // before the count, or they would take the places of live ones. With three still live, a fourth
  // start destroys the oldest.
  std::erase(live, nullptr);
  if (live.size() >= OverlapCount) {
    live.front()->GetNode().Destroy();
    live.erase(live.begin());
  }
  live.push_back(source);
  return source;
}

Ref<SoundSource> SoundSFX::Play3DLoop(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float playTime,
                                      float volume) {
  const Ref<SoundSource> source = CreateOneShot(clip, position, parent, volume, true);
  if (source && playTime != 0) source->GetNode().Destroy(playTime);
  return source;
}

std::vector<std::string> SoundSFX::GetSimilars(std::string_view clip) const {
  std::vector<std::string> names;
  for (const auto& [name, found] : Clips) {
    if (Strings::Contains(name, clip)) names.push_back(name);
  }
  return names;
}

void SoundSFX::ResetSounds() {
  StartTimes.clear();
  PlayDatas.clear();
}
