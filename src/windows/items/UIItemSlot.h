#pragma once

#include "engine/Core.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UserItemData;
struct ItemInfo;

// One slot of a weapon's parts or a character's equipment: what is in it, with its wear, or what would fit, or that
// nothing can go there.
class UIItemSlot : public Component {
 public:
  static void Describe(Schema<UIItemSlot>& schema);

  void Set(bool isUse, Shared<UserItemData> item);
  void SetData(bool isUse, Shared<const ItemInfo> data, bool isEquip);
  void SetUse(bool use);
  void SetBtnEnable(bool enabled);
  void UpdateSlot();
  void OnClick();

  // -1 without a row.
  int TuningPartsGrade() const;
  // 0 without an owned item.
  int Quality() const;

  Ref<GuiButton> Btn;
  Ref<GuiImage> Bg;  // optional
  Ref<GuiImage> Icon, Grade;
  Ref<GuiImage> Empty;   // its sprite names the kind of part that fits
  Ref<GuiImage> NotUse;  // optional
  Ref<GuiLabel> Durability;
  Shared<UserItemData> Item;
  Shared<const ItemInfo> Data;
  bool IsUse = false;
  bool IsEquip = true;  // the info of a row without an owned item offers its actions
};
