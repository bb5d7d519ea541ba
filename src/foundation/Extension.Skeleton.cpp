/*
 * Plays clips, changes skins and slots, and hangs scene nodes on bones, all by name. Clip and slot
 * names are resolved by GetAnim and GetSlotIndex, which ask IsLoaded first, so a missing view,
 * rig, clip or slot ends in an empty result or no change. A slot can be given another attachment,
 * an edited copy of its present one, or another sprite over it. Mixed skins are gathered in a
 * RigSkin and then shown.
 */
#include "foundation/Extension.Skeleton.h"

#include "engine/render/SpriteSheet.h"

namespace Extension {
namespace {

bool IsLoaded(Ref<SkeletonView> anim) { return anim && anim->HasRig(); }

Shared<const SpriteDef> SpriteOrEmpty(const Shared<SpriteSheet>& collection, std::string_view name) {
  if (!collection) return {};
  const auto sprite = collection->Find(name);
  // Null when there is no sheet, or when it has neither the sprite nor one called "Empty".
  return sprite ? sprite : collection->Find("Empty");
}

void EditAttachment(Ref<SkeletonView> anim, std::string_view slotName,
                    const std::function<void(RigAttachment&)>& edit) {
  const int slot = GetSlotIndex(anim, slotName);
  if (slot < 0) return;
  const RigAttachment* old = anim->FindAttachment(slot, anim->AttachmentName(slot));
  // The edit works on a copy, which ReplaceAttachment then hands to this view; a slot without an
  // attachment starts from a default one.
  RigAttachment attachment = old ? *old : RigAttachment();
  attachment.Slot = slot;
  edit(attachment);
  // A slot without an attachment first gets one under the slot's own name, before the replacement
  // is made.
  if (!old) anim->SetAttachment(slot, slotName);
  // The shown sprite is passed along, so that an edit of position or scale keeps the picture.
  anim->ReplaceAttachment(slot, attachment, anim->ShownSprite(slot));
}

}  // namespace

Shared<const RigClip> GetAnim(Ref<SkeletonView> anim, std::string_view clip) {
  return IsLoaded(anim) ? anim->Data().FindClip(clip) : nullptr;
}

bool IsValidClip(Ref<SkeletonView> anim, std::string_view clip) { return static_cast<bool>(GetAnim(anim, clip)); }

float GetLength(Ref<SkeletonView> anim, std::string_view clip) {
  const auto found = GetAnim(anim, clip);
  return found ? found->Duration : 0;
}

Shared<TrackEntry> Play(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, bool loop) {
  const auto found = GetAnim(anim, clip);
  // With an unknown clip the track is not touched and goes on with what it had.
  return found ? anim->Tracks.Set(trackIndex, found, loop) : nullptr;
}

void Stop(Ref<SkeletonView> anim, int trackIndex) {
  if (anim) anim->Tracks.Clear(trackIndex);
}

// Returns the random time it starts from; 0 can also mean that there is no such clip.
float PlayRand(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, bool loop) {
  Stop(anim, 0);
  const auto entry = Play(anim, clip, trackIndex, loop);
  if (!entry) return 0;
  const float time = Rng::Float(0, entry->Clip->Duration);
  entry->TrackTime = time;
  return time;
}

void PlayOnce(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, float mixDuration, float delay) {
  const auto entry = Play(anim, clip, trackIndex, false);
  if (!entry) return;
  entry->AttachmentThreshold = 1;
  // An empty entry is queued behind the clip, so that the track does not stay with the clip once
  // it is over.
  anim->Tracks.QueueEmpty(trackIndex, mixDuration, delay)->AttachmentThreshold = 1;
}

float GetEventTime(Ref<SkeletonView> anim, std::string_view animName, std::string_view eventName) {
  const auto clip = GetAnim(anim, animName);
  if (!clip) return 0;
  // The first event of that name counts. A result of 0 can mean an event at the very start as well
  // as a missing clip or event.
  const auto event = std::ranges::find(clip->Events, eventName, &RigClip::Event::Name);
  return event == clip->Events.end() ? 0 : event->Time;
}

void SetSorting(Ref<SkeletonView> anim, int layer, int order) {
  SetSortingLayer(anim, layer);
  SetSortingOrder(anim, order);
}

void SetSortingLayer(Ref<SkeletonView> anim, int layer) {
  if (anim) anim->SortingLayerId = layer;
}

void SetSortingOrder(Ref<SkeletonView> anim, int order) {
  if (anim) anim->SortingOrder = order;
}

void AddSeparator(Ref<SkeletonView> anim, std::string_view separatorSlot, const std::vector<int>& sortingOrders) {
  const int slot = GetSlotIndex(anim, separatorSlot);
  // Two orders are needed, the first for the view itself and the second for its front part;
  // further ones are ignored.
  if (slot < 0 || sortingOrders.size() < 2) return;
  anim->SplitSlot = slot;
  anim->SortingOrder = sortingOrders[0];
  // Calling again reuses the same front view.
  const auto front = anim->GetNode().GetOrAdd<SkeletonFrontView>();
  // Copied at this moment. SetSortingLayer writes only the main view's layer, so set the layer
  // before adding the separator.
  front->SortingLayerId = anim->SortingLayerId;
  front->SortingOrder = sortingOrders[1];
}

int GetSlotIndex(Ref<SkeletonView> anim, std::string_view slotName) {
  return IsLoaded(anim) ? anim->Data().FindSlot(slotName) : -1;
}

bool SetSlot(Ref<SkeletonView> anim, std::string_view slotName, std::string_view attachmentName) {
  const int slot = GetSlotIndex(anim, slotName);
  if (slot < 0) return false;
  const bool exists = anim->FindAttachment(slot, attachmentName) != nullptr;
  // An unknown attachment clears the slot and gives false. If the slot itself is unknown, nothing
  // changes.
  anim->SetAttachment(slot, exists ? attachmentName : "");
  return exists;
}

bool HasSkin(Ref<SkeletonView> anim, std::string_view skinName) {
  return IsLoaded(anim) && anim->Data().FindSkin(skinName);
}

void SetSkin(Ref<SkeletonView> anim, std::string_view skinName) {
  if (HasSkin(anim, skinName)) anim->SetSkin(anim->Data().FindSkin(skinName));
}

void SetMixSkin(Ref<SkeletonView> anim, Shared<RigSkin> mix, const std::vector<std::string>& skinNames) {
  if (!IsLoaded(anim) || !mix) return;
  for (const std::string& name : skinNames) {
    // Unknown names are passed over. The caller's mix is filled in place, so one that is passed
    // again still has its earlier entries.
    if (const auto skin = anim->Data().FindSkin(name)) mix->Add(*skin);
  }
  anim->SetSkin(mix);
  // Reads the view's current skin, so it has to follow SetSkin.
  SetSkinToSetupPose(anim);
}

void SetMixSkin(Ref<SkeletonView> anim, const std::vector<std::string>& skinNames) {
  const auto first = std::ranges::find_if_not(skinNames, &std::string::empty);
  // The mix starts empty and is named after the first name that is not empty: "" and "body" give
  // "body".
  SetMixSkin(anim, MakeShared<RigSkin>(RigSkin{first == skinNames.end() ? "" : *first, {}}), skinNames);
}

void SetSkinToSetupPose(Ref<SkeletonView> anim) {
  if (!IsLoaded(anim) || !anim->Skin()) return;
  for (const RigAttachment& entry : anim->Skin()->Entries) {
    if (const int slot = GetSlotIndex(anim, entry.Name); slot >= 0) anim->SetSlotToSetupPose(slot);
  }
}

void Copy(Ref<SkeletonView> target, Ref<SkeletonView> source) {
  if (!IsLoaded(target) || !IsLoaded(source)) return;
  // Compares addresses: the two views must share the very same rig data for the skin to be copied
  // whole.
  if (source->Skin() && &target->Data() == &source->Data()) {
    target->SetSkin(MakeShared<RigSkin>(*source->Skin()));  // a character's own mix is not among the rig's skins
  } else if (source->Skin()) {
    // On another rig the skin is rebuilt from that rig's own: a name "a&b" looks up "a" and "b"
    // there. This resets slots, so it must come before the loop below.
    SetMixSkin(target, Strings::Split(source->Skin()->Name, '&'));
  }
  for (int slot = 0; slot < std::ssize(source->Data().Slots); ++slot) {
    // Slots are matched by name, as the same index can mean another slot in the target's rig.
    const RigSlot& data = source->Data().Slots[slot];
    const RigAttachment* shown = source->ShownAttachment(slot);
    // If the target lacks the shown attachment, it gets the one the source's rig lists for that
    // slot. When the source shows nothing, the first call clears the slot and the test of `shown`
    // keeps it empty.
    if (!SetSlot(target, data.Name, shown ? shown->Name : "") && shown) SetSlot(target, data.Name, data.Attachment);
  }
}

void ChangeAttachmentUV(Ref<SkeletonView> anim, std::string_view slotName, Shared<SpriteSheet> collection,
                        std::string_view spriteName) {
  const int slot = GetSlotIndex(anim, slotName);
  if (slot >= 0) anim->SetSlotSprite(slot, SpriteOrEmpty(collection, spriteName));
}

void ChangeAttachmentUV(Ref<SkeletonView> anim, std::string_view slotName, std::string_view spriteName) {
  // Tested here because the view's sheet is read before the other overload can check the handle.
  if (anim) ChangeAttachmentUV(anim, slotName, anim->Sheet(), spriteName);
}

void ChangeAttachment(Ref<SkeletonView> anim, std::string_view slotName, std::string_view spriteName, Vec3 pos) {
  // Goes first, because on an empty slot this step puts in the attachment that the sprite is then
  // laid over.
  ChangeAttachmentPos(anim, slotName, pos);
  ChangeAttachmentUV(anim, slotName, spriteName);
}

void ChangeAttachmentScale(Ref<SkeletonView> anim, std::string_view slotName, Vec2 scale) {
  EditAttachment(anim, slotName, [&](RigAttachment& attachment) {
    // Keeps the mirroring but not the old size: a scale of (2, 2) on (-1, 1) gives (-2, 2).
    attachment.Scale = scale * Vec2(attachment.Scale.x > 0 ? 1 : -1, attachment.Scale.y > 0 ? 1 : -1);
  });
}

void ChangeAttachmentPos(Ref<SkeletonView> anim, std::string_view slotName, Vec3 pos) {
  EditAttachment(anim, slotName, [&](RigAttachment& attachment) { attachment.At = pos; });
}

Vec3 GetAttackmentPos(Ref<SkeletonView> anim, std::string_view slotName) {
  const int slot = GetSlotIndex(anim, slotName);
  const RigAttachment* shown = slot < 0 ? nullptr : anim->ShownAttachment(slot);
  // Zero stands both for nothing shown and for an attachment at the origin.
  return shown ? ToVec3(shown->At) : Vec3();
}

void SetUVs(std::span<Vec2> uvs, float U1, float V1, float U2, float V2, int degrees) {
  // At 90 degrees the same corners start one place earlier in the cycle, at (U2, V1). Any other
  // angle is treated as unturned.
  const std::array<Vec2, 4> corners = degrees == 90 ? std::array<Vec2, 4>{{{U2, V1}, {U2, V2}, {U1, V2}, {U1, V1}}}
                                                    : std::array<Vec2, 4>{{{U2, V2}, {U1, V2}, {U1, V1}, {U2, V1}}};
  // Writes at most four values: a shorter span gets the first corners, and a longer one keeps its
  // rest.
  std::ranges::copy(std::span(corners).first(std::min<size_t>(4, uvs.size())), uvs.begin());
}

RigAttachment NewAttachment(Shared<SpriteSheet> collection, std::string_view name) {
  RigAttachment attachment;
  // Only the part after the last slash or backslash counts: "ui/hero/Sword" gives "Sword". Without
  // either, npos + 1 wraps to 0 and the whole name is kept.
  attachment.Name = attachment.Sprite = name.substr(name.find_last_of("/\\") + 1);
  // Needs a sheet, and throws at once when the sprite is not in it.
  if (!collection->Find(attachment.Sprite)) {
    throw std::runtime_error("Sprite not found in atlas: " + attachment.Sprite + " (Region)");
  }
  return attachment;
}

Ref<SceneNode> SpawnRoot(Ref<SkeletonView> anim) { return IsLoaded(anim) ? anim->SpawnRoot() : nullptr; }

Ref<SceneNode> SpawnBone(Ref<SkeletonView> anim, std::string_view bonePath, Ref<SceneNode> root, FollowMode mode) {
  // Returns what was passed in, even an empty handle, and spawns nothing.
  if (bonePath == "root") return root;
  if (bonePath.empty() || !IsLoaded(anim)) return {};
  Ref<SceneNode> current = root ? root : anim->SpawnRoot();
  for (const std::string& bone : Strings::Split(bonePath, '/')) {
    const Ref<SceneNode> child = current->FindChild(bone);
    // Nodes that are already there are reused, so "hip/arm" and "hip/leg" under one root share
    // "hip". A follower is made only for a missing step.
    current = child ? child : anim->SpawnFollower(bone, current, mode);
    // Stops before an empty handle is used; the result is then empty, but the nodes made for
    // earlier steps remain.
    if (!current) break;
  }
  return current;
}

void RemoveUtilityBone(Ref<SkeletonView> anim) {
  if (anim) anim->RemoveFollowers();
}

void Init(Ref<SceneNode> follower, const std::string& name, Ref<SkeletonView> anim) {
  if (!follower) return;
  follower->Name = name;
  // The name serves as the bone path too. Keeping the local placement lets the follower sit
  // relative to the bone; if no bone is found, it is renamed but stays under its old parent.
  if (const auto bone = SpawnBone(anim, name, SpawnRoot(anim), FollowMode::Follow))
    follower->SetParent(bone, Keep::Local);
}

}  // namespace Extension
