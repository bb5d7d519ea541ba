#pragma once

#include "ui/BaseDialog.h"

class GuiImage;
class InteractionObj;

// The mark over something the squad can use. It lights up on the one nearest the leader, and is blue on a mission's.
class InteractionDialog : public BaseDialog {
 public:
  static void Describe(Schema<InteractionDialog>& schema);
  // It rises clear of the squad's plates, unless its owner has set it down beside a name under the feet.
  bool GivesWayToSquad() const override { return !KeepsPlace; }

  static Ref<InteractionDialog> Create(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset);
  void Set(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset);
  void Activate(bool active);
  bool IsActivated() const;
  void SetMission(bool isMission);
  void UpdateColor();
  // It gives way to a speech bubble as it does to the HUD: the bubble is what the player reads then, and rising over
  // the marker would take it into the banners along the top.
  void AfterFrame() override;

  Ref<GuiImage> Diactivated, Activated;
  bool IsMission = false;
  bool KeepsPlace = false;
};
