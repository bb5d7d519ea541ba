#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The leader's aim: a cone from the weapon along the way it faces, as wide as its spread.
class AimDialog : public BaseDialog {
 public:
  static void Describe(Schema<AimDialog>& schema);
  bool GivesWayToHud() const override { return false; }

  static Ref<AimDialog> Create(Ref<BaseChar> owner, bool isLeader);
  void Set(Ref<BaseChar> c) { OwnerChar = c; }
  void SetValue(float value) { Value = value; }
  void OnUpdate() override;

  float Value = 0;
  float Speed = 100;
  Ref<SceneNode> Point, Side1, Side2;  // the two sides are the edges of the cone
  Ref<BaseChar> OwnerChar;
  float Scale = 1;    // the owner's, sampled every ten frames
  float Control = 1;  // likewise
};
