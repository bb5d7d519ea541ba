#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiLabel;
class UIControlFillButton;
class UserNPC;
struct TacticalInfo;

// Calls one tactical air-support unit that the player owns, with its charges and its cool-down.
class UIItemTacticalBtn : public BaseUI {
 public:
  static void Describe(Schema<UIItemTacticalBtn>& schema);

  void Set(Shared<UserNPC> userData, Shared<const TacticalInfo> tacticalData);
  void Deactive();
  void UpdateDesc();
  void EnableBtn(bool enabled);
  bool Equals(const Shared<UserNPC>& npc) const;
  // The button's control.
  void OnClick();

  Shared<UserNPC> UserData() const { return _userData; }

  Ref<UIControlFillButton> FillBtn;
  Ref<GuiImage> Icon;
  Ref<GuiLabel> Desc;
  Shared<const TacticalInfo> TacticalData;

 private:
  bool Confirm();
  void UpdateFill();

  Shared<UserNPC> _userData;  // its Val_Int_1 holds the charges left
};
