#pragma once

#include "engine/anim/Tween.h"
#include "ui/BaseDialog.h"

class BaseChar;
class GuiGroup;
class GuiLabel;
class KeyframePlayer;

// The line that rises over a character whose skill with a weapon has grown. It fades in, stays 2 s and goes.
class MasteryUpDialog : public BaseDialog {
 public:
  static void Describe(Schema<MasteryUpDialog>& schema);
  bool GivesWayToHud() const override { return false; }

  // `weaponID` is an item id: the weapon is named through the item table.
  static Ref<MasteryUpDialog> Create(Ref<BaseChar> c, const std::string& weaponID);
  void Set(Ref<BaseChar> c, const std::string& weaponID);
  // It rises from over the owner's head, above the squad's plates and bubbles and the names in the field.
  void UpdatePos() override;

  Ref<GuiLabel> Msg;
  Ref<GuiGroup> Group;
  Ref<KeyframePlayer> MoveTween;

 private:
  Tween FadeIn, FadeOut;
};
