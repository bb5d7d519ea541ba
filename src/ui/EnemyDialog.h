#pragma once

#include "ui/BaseDialog.h"

class EnemyChar;
class GuiImage;
class GuiLabel;

// The plate over a monster: level, name and HP. It is destroyed, not pooled, when the monster goes.
class EnemyDialog : public BaseDialog {
 public:
  static void Describe(Schema<EnemyDialog>& schema);

  static Ref<EnemyDialog> Create(Ref<EnemyChar> owner);
  void Set(Ref<EnemyChar> c);
  // The name turns yellow while the squad aims at it.
  void SetTargeting(bool active);
  void OnUpdate() override;
  // Over its owner's head, or clear of the squad and the other monsters there (see FieldPlates).
  void UpdatePos() override;
  // Hidden while the screen's edge cuts it, besides while it meets the HUD.
  bool HidesWhereCut() const override { return true; }
  void RemovePooly() override;

  Ref<GuiLabel> Name;
  Ref<GuiImage> HP;
  Ref<EnemyChar> MyChar;

 private:
  float OwnWidth = 0;  // the template's, which a short name keeps
};
