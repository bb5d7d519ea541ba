/*
 * Draws an NPC as a skeleton that loops its idle, with a darkened copy as shadow where the row
 * asks for one. Set clears the last body, looks up the row and its skeleton, builds the body, then
 * the copy from the same asset, and sorts the result. From then on EachFrame plays a random
 * reaction on both when its time has come. Body and copy are separate views, so a clip has to be
 * started on each of them to keep them alike.
 */
#include "monsters/NPCAnim.h"

#include "combat/AnimObject.h"
#include "data/looks/SkeletonInfo.h"
#include "data/npcs/NPCAnimInfo.h"
#include "data/npcs/NPCInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/SortingGroup.h"
#include "foundation/Extension.Scene.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/Util.Random.h"
#include "presentation/GameUtil.Assets.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(NPCAnim);

namespace {

constexpr float kReactionMix = 0.2f;
const Vec3 kShadowTilt{70, 0, 0};
constexpr int kShadowOrder = 20;

// The clip loops from a random point, and the copy from the same one.
float StartRandomly(Ref<SkeletonView> anim, std::string_view clip, float at) {
  // A negative `at` asks for a random point, and the point used is returned for the copy: in a 2 s
  // clip a draw of 1.3 starts both at 1.3. With no such clip, `at` comes back unchanged.
  const Shared<const RigClip> found = Extension::GetAnim(anim, clip);
  if (!found) return at;
  if (at < 0) at = Rng::Float(0, found->Duration);
  anim->Tracks.Set(0, found, true)->TrackTime = at;
  return at;
}

Ref<SortingGroup> AddSorting(Ref<SkeletonView> anim) {
  const Ref<SortingGroup> group = anim->GetNode().Add<SortingGroup>();
  return group;
}

}  // namespace

void NPCAnim::Describe(Schema<NPCAnim>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(UseAnimShadow, ShadowSize);
}

// Set begins with this and Remove ends the body with it, so a reused object does not keep an old
// skeleton. SG sits on the body's node, so it has to be cleared along with Anim.
void NPCAnim::ResetData() {
  if (Anim) Anim->GetNode().Destroy();
  if (AnimShadow) AnimShadow->GetNode().Destroy();
  Anim = AnimShadow = nullptr;
  SG = nullptr;
  AnimData = nullptr;
  UseRX = false;
  UseAnimShadow = true;
  ShadowSize = 1;
  UpdateRXTime = 0;
}

void NPCAnim::Set(Shared<const NPCInfo> data, int grade, bool flip) {
  ResetData();
  AnimData = data ? NPC_ANIM_INFO::Get(data->NPCID, grade) : nullptr;
  const auto skeleton = AnimData ? SKELETON_INFO::Get(AnimData->SkeletonID) : nullptr;
  if (AnimData) {
    // EachFrame draws from this list without a check of its own, so UseRX may be true only while
    // AnimData is set and the list holds a clip.
    UseRX = !AnimData->Idle_RX.empty();
    RandRXTime();
  }
  if (skeleton) {
    const std::string skin = NPC_INFO::GetResource(data, grade);
    const int layer = AnimData->Layer.empty() ? Layers::Default : Layers::Id(AnimData->Layer);
    Anim = GameUtil::LoadAnim(skeleton->Asset, skeleton->SCName, NodeRef(), {}, skeleton->Scale, skeleton->Rot);
    float start = -1;
    if (Anim) {
      if (!skin.empty()) Extension::SetSkin(Anim, skin);
      Anim->SetScaleX(flip ? -1 : 1);
      Extension::SetChildLayer(Anim->NodeRef(), layer);
      start = StartRandomly(Anim, AnimData->Idle, start);
      SG = AddSorting(Anim);
    }
    UseAnimShadow = AnimData->AnimShadow;
    if (UseAnimShadow && Anim) {
      AnimShadow = GameUtil::LoadAnim(skeleton->Asset, skeleton->SCName, NodeRef(), {}, skeleton->Scale, kShadowTilt);
      if (AnimShadow) {
        if (!skin.empty()) Extension::SetSkin(AnimShadow, skin);
        AnimShadow->Color = Rgba(0, 0, 0, 0.5f);
        AnimShadow->SetScaleX(flip ? -1 : 1);
        Extension::SetChildLayer(AnimShadow->NodeRef(), layer);
        StartRandomly(AnimShadow, AnimData->Idle, start);
        // This group is not kept in SG, so later calls to SetSortingLayer and SetSortingOrder move
        // the body alone, and the shadow stays at its fixed order on the BG_ID layer.
        const Ref<SortingGroup> below = AddSorting(AnimShadow);
        below->SortingLayerId = SortingLayerUtil::BG_ID();
        below->SortingOrder = kShadowOrder;
      }
    }
    ShadowSize = skeleton->Scale * skeleton->Radius;
  }
  // The sorting setters do nothing while SG is null, so this has to follow the building of the
  // body.
  SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder(GetNode().Position()));
}

void NPCAnim::Play(std::string_view clip) {
  AnimObject::PlayForce(Anim, clip, 0, true, 0);
  if (UseAnimShadow) AnimObject::PlayForce(AnimShadow, clip, 0, true, 0);
}

void NPCAnim::PlayOnce(std::string_view clip) {
  AnimObject::PlayOnce(Anim, clip, 1, 0, 0);
  if (UseAnimShadow) AnimObject::PlayOnce(AnimShadow, clip, 1, 0, 0);
}

void NPCAnim::RandRXTime() { UpdateRXTime = Clock::Now() + Rng::Float(40, 60); }

void NPCAnim::EachFrame() {
  if (!UseRX || UpdateRXTime >= Clock::Now()) return;
  RandRXTime();
  // One draw serves both views; a second draw could give the shadow a different clip.
  const std::string clip = Util::Rand(AnimData->Idle_RX);
  AnimObject::PlayOnce(Anim, clip, 1, kReactionMix, 0);
  if (AnimShadow) AnimObject::PlayOnce(AnimShadow, clip, 1, kReactionMix, 0);
}

void NPCAnim::Remove() {
  ResetData();
  SimplePoolObj::Remove();
}

void NPCAnim::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void NPCAnim::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}
