#pragma once

#include "engine/anim/SkeletonView.h"

// What the game asks of skeletons, by name. A missing skeleton, clip, slot, attachment or skin makes each of these do
// nothing and give an empty result.
namespace Extension {

// Clips and tracks
Shared<const RigClip> GetAnim(Ref<SkeletonView> anim, std::string_view clip);
bool IsValidClip(Ref<SkeletonView> anim, std::string_view clip);
float GetLength(Ref<SkeletonView> anim, std::string_view clip);
Shared<TrackEntry> Play(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, bool loop);
void Stop(Ref<SkeletonView> anim, int trackIndex);
// Clears track 0, whichever track is given, and plays from a random time, which it returns.
float PlayRand(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, bool loop);
// Cuts in, plays one pass, and fades the track out over `mixDuration`.
void PlayOnce(Ref<SkeletonView> anim, std::string_view clip, int trackIndex, float mixDuration, float delay);
float GetEventTime(Ref<SkeletonView> anim, std::string_view animName, std::string_view eventName);
inline void LogEvents(std::string_view /*animationName*/, Ref<SkeletonView>) {}

void SetSorting(Ref<SkeletonView> anim, int layer, int order);
void SetSortingLayer(Ref<SkeletonView> anim, int layer);
void SetSortingOrder(Ref<SkeletonView> anim, int order);
// Splits the figure in two at a slot, and gives the back and the front these sorting orders.
void AddSeparator(Ref<SkeletonView> anim, std::string_view separatorSlot, const std::vector<int>& sortingOrders);

// Slots and skins
// -1 when there is none.
int GetSlotIndex(Ref<SkeletonView> anim, std::string_view slotName);
// True when the slot now has that attachment. An empty or unknown name clears the slot.
bool SetSlot(Ref<SkeletonView> anim, std::string_view slotName, std::string_view attachmentName);
bool HasSkin(Ref<SkeletonView> anim, std::string_view skinName);
void SetSkin(Ref<SkeletonView> anim, std::string_view skinName);
// Adds the named skins to `mix`, later ones winning, and puts it on.
void SetMixSkin(Ref<SkeletonView> anim, Shared<RigSkin> mix, const std::vector<std::string>& skinNames);
// The same with a new skin, named after the first name that is not empty. The rig's own skins stay as they are.
void SetMixSkin(Ref<SkeletonView> anim, const std::vector<std::string>& skinNames);
// Resets the slots that are named like an attachment of the current skin.
void SetSkinToSetupPose(Ref<SkeletonView> anim);
// Gives `target` the skin of `source` and, slot by slot, the attachments that it has too.
void Copy(Ref<SkeletonView> target, Ref<SkeletonView> source);

// Attachments. A change is this skeleton's alone, so there is no need to copy an attachment first.
// Points the slot's attachment at a sprite; an empty or unknown name is the collection's "Empty".
void ChangeAttachmentUV(Ref<SkeletonView> anim, std::string_view slotName, Shared<SpriteSheet> collection,
                        std::string_view spriteName);
void ChangeAttachmentUV(Ref<SkeletonView> anim, std::string_view slotName, std::string_view spriteName);
// These three first give an empty slot an attachment named after it.
void ChangeAttachment(Ref<SkeletonView> anim, std::string_view slotName, std::string_view spriteName, Vec3 pos);
void ChangeAttachmentScale(Ref<SkeletonView> anim, std::string_view slotName, Vec2 scale);
void ChangeAttachmentPos(Ref<SkeletonView> anim, std::string_view slotName, Vec3 pos);
Vec3 GetAttackmentPos(Ref<SkeletonView> anim, std::string_view slotName);
// Writes the first four corners of a mesh's texture coordinates: turned by 90 degrees, or else not.
void SetUVs(std::span<Vec2> uvs, float U1, float V1, float U2, float V2, int degrees);
// For the sprite named by the last piece of a path. Throws when the collection has none.
RigAttachment NewAttachment(Shared<SpriteSheet> collection, std::string_view name);

// Bones
Ref<SceneNode> SpawnRoot(Ref<SkeletonView> anim);
// The follower of the last bone of "a/b/c", with those on the way made as needed. The path may skip bones.
Ref<SceneNode> SpawnBone(Ref<SkeletonView> anim, std::string_view bonePath, Ref<SceneNode> root, FollowMode mode);
void RemoveUtilityBone(Ref<SkeletonView> anim);
// Names a node after a bone, and hangs it on that bone.
void Init(Ref<SceneNode> follower, const std::string& name, Ref<SkeletonView> anim);

}  // namespace Extension
