/*
 * Swaps a marker between its two images, tints it for a mission and blanks it under speech
 * bubbles. Set attaches it to the object's node and leaves it unlit. From then on Activate picks
 * the image and SetMission the colour, independently of each other.
 */
#include "ui/InteractionDialog.h"

#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiRect.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "ui/ChatDialog.h"
#include "ui/framework/UIWindowManager.h"
#include "world/InteractionObj.h"

REGISTER_COMPONENT(InteractionDialog);

void InteractionDialog::Describe(Schema<InteractionDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Diactivated, Activated);
}

Ref<InteractionDialog> InteractionDialog::Create(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset) {
  const Ref<InteractionDialog> dialog = SpawnDialog<InteractionDialog>();
  if (dialog) dialog->Set(o, offset, uiOffset);
  return dialog;
}

void InteractionDialog::Set(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset) {
  if (!o) return;
  // An owner that wants the place kept must set this after Set, which clears it.
  KeepsPlace = false;
  SetDialog(o->NodeRef(), offset, uiOffset);
  Activate(false);
}

void InteractionDialog::Activate(bool active) {
  Util::SetActive(Activated, active);
  Util::SetActive(Diactivated, !active);
}

bool InteractionDialog::IsActivated() const { return Util::IsActive(Activated); }

void InteractionDialog::SetMission(bool isMission) {
  IsMission = isMission;
  UpdateColor();
}

// Both images are tinted, the hidden one too, so Activate can swap them without touching colours.
void InteractionDialog::UpdateColor() {
  const Rgba color = IsMission ? GameColor::Mission : GameColor::Interaction;
  if (Activated) Activated->Color = color;
  if (Diactivated) Diactivated->Color = color;
}

// The base goes first, and the alpha it leaves decides whether the bubbles are looked through at
// all. One overlapping bubble is enough to blank the marker.
void InteractionDialog::AfterFrame() {
  BaseDialog::AfterFrame();
  const Ref<GuiGroup> group = GetNode().Get<GuiGroup>();
  const Ref<SceneNode> layer = UIWindowManager::IsValid() ? UIWindowManager::Inst()->UIDialog : nullptr;
  if (!group || !layer || group->Alpha <= 0) return;
  const Rect2 mine = MyRect()->ScreenBounds();
  for (const Ref<ChatDialog>& bubble : OnLayer<ChatDialog>(*layer)) {
    if (bubble && !bubble->Removed && bubble->GetNode().IsActiveInTree() && bubble->Outline().Overlaps(mine)) {
      group->Alpha = 0;
      return;
    }
  }
}
