#pragma once

#include "ui/BaseDialog.h"

class GuiImage;
class InteractionObj;

// The mark over something the squad can use. It lights up on the one nearest the leader, and is blue on a mission's.
class InteractionDialog : public BaseDialog {
 public:
  static void Describe(Schema<InteractionDialog>& schema);
  bool GivesWayToSquad() const override { return true; }

  static Ref<InteractionDialog> Create(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset);
  void Set(Ref<InteractionObj> o, Vec3 offset, Vec3 uiOffset);
  void Activate(bool active);
  bool IsActivated() const;
  void SetMission(bool isMission);
  void UpdateColor();

  Ref<GuiImage> Diactivated, Activated;
  bool IsMission = false;
};
