/*
 * Ties a skeleton to the life of its object, and the object's draw order to where it stands.
 * LoadAnim fills Anim and hooks its events to OnEvent; from then on the clip, colour and flip
 * calls work through Anim, until Remove unhooks and destroys it. The member calls that start and
 * stop clips forward to static ones of the same name, which deal with a missing skeleton or clip.
 */
#include "combat/AnimObject.h"

#include "engine/render/SortingGroup.h"
#include "foundation/Extension.Skeleton.h"
#include "presentation/GameUtil.Assets.h"
#include "presentation/Sorting.h"

void AnimObject::Describe(Schema<AnimObject>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(SG);
}

// Reads Anim without a test, so it may be called only after a load has succeeded.
const Rig& AnimObject::SkeletonData() const { return Anim->Data(); }

void AnimObject::Init() {
  BaseObject::Init();
  if (!SG) SG = GetNode().GetOrAdd<SortingGroup>();
  // Otherwise the speed of the last life would come back with the first PauseAnim(false).
  AnimSpeed = 1;
}

void AnimObject::Remove() {
  BaseObject::Remove();
  if (!Anim) return;
  // The pool may hand this object out again before the old skeleton is gone.
  Anim->Event.Remove(this);
  // Hidden at once, because Anim empties only in the frame after Remove and the old figure could
  // be seen until then.
  Anim->GetNode().SetActive(false);
  Anim->GetNode().Destroy();
}

void AnimObject::SetPos(Vec3 pos) {
  BaseObject::SetPos(pos);
  // Comes after the base call, since it reads the position just set.
  UpdateSorting();
}

bool AnimObject::IsFlip() const { return Anim && Anim->ScaleX() < 0; }

void AnimObject::SetFlip(bool flip) {
  // Negating keeps the size: 1.5 becomes -1.5 and back. The test against IsFlip stops a repeated
  // call from turning the figure round again.
  if (Anim && IsFlip() != flip) Anim->SetScaleX(-Anim->ScaleX());
}

int AnimObject::SortingOrder() const { return SG ? SG->SortingOrder : 0; }

void AnimObject::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void AnimObject::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}

void AnimObject::UpdateSorting() { SetSortingOrder(GameUtil::CalSortingOrder(GetNode().Position())); }

float AnimObject::Alpha() const { return Anim ? Anim->Color.a : 1; }

void AnimObject::SetAlpha(float alpha) {
  if (Anim) Anim->Color.a = alpha;
}

void AnimObject::SetSkin(std::string_view skinName) {
  const bool found = Extension::HasSkin(Anim, skinName);
  if (!found) Log::Warning("Not found skin! [SkinName={0}]", skinName);
  // An unknown name still changes the look: the default skin replaces the one worn so far.
  Extension::SetSkin(Anim, found ? std::string(skinName) : DefaultSkin());
}

void AnimObject::SetSlotColor(Ref<SkeletonView> skeleton, std::string_view slotName, Rgba c) {
  if (const int slot = Extension::GetSlotIndex(skeleton, slotName); slot >= 0) skeleton->SetSlotColor(slot, c);
}

bool AnimObject::IsShowSlot(std::string_view slotName) const {
  const int slot = Extension::GetSlotIndex(Anim, slotName);
  return slot >= 0 && Anim->ShownAttachment(slot);
}

bool AnimObject::LoadAnim(const std::string& animName, const std::string& scName, Vec3 pos, float scale, Vec3 rot) {
  Anim = GameUtil::LoadAnim(animName, scName, NodeRef(), pos, scale, rot);
  return ListenToAnim();
}

bool AnimObject::LoadAnim(Ref<SkeletonView> animPrefab, Vec3 pos, float scale, Vec3 rot) {
  Anim = GameUtil::LoadAnim(animPrefab, NodeRef(), pos, scale, rot);
  return ListenToAnim();
}

bool AnimObject::ListenToAnim() {
  if (!Anim) return false;
  // Taken off before it is added, so that listening twice to one skeleton does not deliver each
  // event twice.
  Anim->Event.Remove(this);
  Anim->Event.Add({this, &AnimObject::OnEvent});
  return true;
}

float AnimObject::GetClipLength(std::string_view clip) const { return Extension::GetLength(Anim, clip); }

bool AnimObject::IsPlaying(std::string_view clip, int layer) const {
  const TrackEntry* entry = Anim ? Anim->Tracks.PeekCurrent(layer) : nullptr;
  // An entry without a clip counts as nothing playing, so Play goes on to start its clip.
  return entry && entry->Clip && entry->Clip->Name == clip;
}

void AnimObject::SetSpeed(float speed, int layer) {
  AnimSpeed = speed;
  if (TrackEntry* entry = Anim ? Anim->Tracks.PeekCurrent(layer) : nullptr) entry->TimeScale = speed;
}

void AnimObject::PauseAnim(bool pause) {
  // Pausing sets the track's speed to 0 but leaves AnimSpeed alone, so after SetSpeed(1.5, 0) a
  // pause and its end bring back 1.5. Only track 0 is held.
  if (!pause) return SetSpeed(AnimSpeed, 0);
  if (TrackEntry* entry = Anim ? Anim->Tracks.PeekCurrent(0) : nullptr) entry->TimeScale = 0;
}

void AnimObject::Play(std::string_view clip, int layer, bool loop, float mixDuration) {
  if (!IsPlaying(clip, layer)) PlayForce(clip, layer, loop, mixDuration);
}

void AnimObject::PlayForce(std::string_view clip, int layer, bool loop, float mixDuration) {
  PlayForce(Anim, clip, layer, loop, mixDuration);
}

void AnimObject::PlayOnce(std::string_view clip, int layer, float mixDuration, float delay) {
  PlayOnce(Anim, clip, layer, mixDuration, delay);
}

void AnimObject::Stop(int layer, float mixDuration) { Stop(Anim, layer, mixDuration); }

void AnimObject::StopAll(float mixDuration) { StopAll(Anim, mixDuration); }

void AnimObject::PlayForce(Ref<SkeletonView> anim, std::string_view clip, int layer, bool loop, float mixDuration) {
  if (const Shared<const RigClip> found = Extension::GetAnim(anim, clip)) {
    // The mix belongs to the new entry, hence it is set on what Set returns.
    anim->Tracks.Set(layer, found, loop)->MixDuration = mixDuration;
  }
}

void AnimObject::PlayOnce(Ref<SkeletonView> anim, std::string_view clip, int layer, float mixDuration, float delay) {
  Extension::PlayOnce(anim, clip, layer, mixDuration, delay);
}

void AnimObject::Stop(Ref<SkeletonView> anim, int layer, float mixDuration) {
  if (anim) anim->Tracks.SetEmpty(layer, mixDuration);
}

void AnimObject::StopAll(Ref<SkeletonView> anim, float mixDuration) {
  if (anim) anim->Tracks.SetAllEmpty(mixDuration);
}
