/*
 * Runs a crew member who only stands idle and now and then plays a reaction. Init sets the first
 * reaction time, and OnUpdate plays a clip and draws the next time once that has passed.
 */
#include "monsters/NPCTeam.h"

#include "data/items/ItemData.h"
#include "engine/anim/SkeletonView.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/Util.Random.h"

REGISTER_COMPONENT(NPCTeam);

void NPCTeam::Init() {
  TeamChar::Init();
  // UpdatePlayTime starts at 0, so without this the first update would already play a reaction.
  RandPlayTime();
}

void NPCTeam::RandPlayTime() { UpdatePlayTime = Clock::Now() + Rng::Float(40, 60); }

void NPCTeam::PlayRandIdle() {
  const std::string clip = GetAnimClip(eAnimClipType::Idle_NC);
  const Shared<const RigClip> found = Extension::GetAnim(Anim, clip);
  if (!found) return;
  Anim->Tracks.Set(AnimTrackBase(), found, true)->TrackTime = Rng::Float(0, found->Duration);
}

void NPCTeam::OnUpdate() {
  BaseChar::OnUpdate();
  if (UpdatePlayTime > Clock::Now()) return;
  RandPlayTime();
  std::vector<eAnimClipType> clips{eAnimClipType::Idle_NC_R2, eAnimClipType::Idle_NC_R3};
  // This reaction joins the draw only with an item in the first head slot, making three clips
  // instead of two.
  if (GetItem(eItemType::Head, 0)) clips.push_back(eAnimClipType::Idle_NC_R1);
  PlayOnce(Util::Rand(clips), AnimTrackPlay1(), 0.1f, 0);
}
