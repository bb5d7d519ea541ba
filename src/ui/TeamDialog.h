#pragma once

#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;
class GuiLabel;

// The plate over a squad member: name, HP and shield bars, and the rounds left, which give way to a reload bar.
class TeamDialog : public BaseDialog {
 public:
  static void Describe(Schema<TeamDialog>& schema);

  static Ref<TeamDialog> Create(Ref<BaseChar> owner, bool showMag);
  void Set(Ref<BaseChar> c, bool showMag);
  void PlayReload(float reloadTime);
  void EndReload();
  // Shows the shield bar while a shield is in hand.
  void UpdateShield();
  // The leader's name stands out.
  void UpdateNameColor();
  void OnUpdate() override;
  // Over its owner's head, or clear of the others there (see FieldPlates).
  void UpdatePos() override;
  // Hidden while the screen's edge cuts it, as a monster's is, for a member who trails the squad off the screen's side.
  bool HidesWhereCut() const override { return true; }

  Ref<GuiLabel> Name, Ammo;
  Ref<GuiImage> BarHP, BarShield, Reload;
  Ref<SceneNode> Shield, Mag;
  Ref<BaseChar> MyChar;
  float ReloadTime = 0;     // seconds
  float ReloadEndTime = 0;  // on the scaled clock; 0 while no reload is shown
  bool IsShield = false;
  bool IsShowMag = true;
  int CachedAmmo = -1;
};
