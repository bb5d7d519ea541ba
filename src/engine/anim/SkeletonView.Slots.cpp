/*
 * Works out which sprite, placement and tint each slot shows, and keeps them in the slot for
 * drawing to read. A change of skin, name, replacement or clip key ends in RefreshSlot, which has
 * ShowSlot look the attachment up again. Slot colors skip this, as drawing multiplies them in.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/render/SpriteSheet.h"

void SkeletonView::SetSkin(Shared<const RigSkin> skin) {
  Worn = std::move(skin);
  for (int slot = 0; slot < std::ssize(Slots); ++slot) RefreshSlot(slot);
}

const RigAttachment* SkeletonView::FindAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (const auto& own = Slots.at(slot).Replacement; own && own->Name == name) return &*own;
  const RigAttachment* worn = Worn ? Worn->Find(slot, name) : nullptr;
  return worn ? worn : Source->Skins.front()->Find(slot, name);
}

const RigAttachment* SkeletonView::ShownAttachment(int slot) const {
  const SlotState& state = Slots.at(slot);
  // A skeleton has slots only once it has a rig.
  const int place = Source->KeyedPlace[slot];
  // A key wins over the slot's own name even when it is an empty string, which then shows nothing.
  const std::string* keyed = place < 0 ? nullptr : KeyedSlots[place];
  return FindAttachment(slot, keyed ? *keyed : state.Name);
}

void SkeletonView::SetAttachment(int slot, std::string_view name) {
  Slots.at(slot).Name = name;
  RefreshSlot(slot);
}

void SkeletonView::ReplaceAttachment(int slot, const RigAttachment& attachment, Shared<const SpriteDef> sprite) {
  SlotState& state = Slots.at(slot);
  // The attachment may be this slot's own Replacement, as when SetSlotSprite is called twice, so
  // it is copied first.
  state.Replacement = RigAttachment(attachment);
  // FindAttachment matches by name, so the replacement shows only while the slot asks for this
  // name.
  state.Replacement->Name = state.Name;
  state.Replacement->Sprite = sprite ? sprite->Name : "";
  state.ReplacementSprite = std::move(sprite);
  RefreshSlot(slot);
}

void SkeletonView::SetSlotSprite(int slot, Shared<const SpriteDef> sprite) {
  if (const RigAttachment* attachment = FindAttachment(slot, AttachmentName(slot))) {
    ReplaceAttachment(slot, *attachment, std::move(sprite));
  }
}

void SkeletonView::SetSlotToSetupPose(int slot) {
  SetSlotColor(slot, Source->Slots.at(slot).Color);
  SetAttachment(slot, Source->Slots[slot].Attachment);
}

void SkeletonView::SetToSetupPose() {
  for (int slot = 0; slot < std::ssize(Slots); ++slot) SetSlotToSetupPose(slot);
  ApplyPose();
}

void SkeletonView::RefreshSlot(int slot) {
  const bool wasShown = static_cast<bool>(Slots[slot].Sprite);
  ShowSlot(slot);
  const int bone = Source->Slots[slot].Bone;
  // Swapping one sprite for another leaves MayWait's answer as it was; only appearing or vanishing
  // changes it.
  if (wasShown != static_cast<bool>(Slots[slot].Sprite) && bone < std::ssize(Source->MayWait) &&
      Source->MayWait[bone]) {
    // Shown, its bone is drawn from now on; hidden, it may wait.
    CatchUp(Pose);
    OverridesStale = true;
  }
}

void SkeletonView::ShowSlot(int slot) {
  SlotState& state = Slots[slot];
  // With no sprite the old Place and Tint may stay, since drawing and bounds skip such a slot.
  state.Sprite = nullptr;
  const RigAttachment* attachment = ShownAttachment(slot);
  if (!attachment) return;
  if (state.Replacement && attachment == &*state.Replacement) {
    state.Sprite = state.ReplacementSprite;
  } else if (OwnSheet) {
    state.Sprite = OwnSheet->Find(attachment->Sprite);
  }
  state.Place = MakePlacement(attachment->At, attachment->Turn, attachment->Scale);
  state.Tint = attachment->Tint;
}
