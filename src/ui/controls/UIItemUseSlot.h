#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiLabel;
struct ItemInfo;

// One slot of the use-item panel: a kind of recovery item, its count and the HP it gives back.
class UIItemUseSlot : public BaseUI {
 public:
  static void Describe(Schema<UIItemUseSlot>& schema);

  void Set(const std::string& itemID, int quality, ::Callback<Ref<UIItemUseSlot>> onUse);
  void UpdateCount();
  void UpdateValue(const ItemInfo& row);
  void Remove() override;
  void OnClick();

  const std::string& ItemID() const { return _itemID; }
  int Quality() const { return _quality; }
  int ItemValue() const { return _itemValue; }  // HP the item gives back in all; 0 for other items
  bool IsEmpty() const { return CurCount == 0; }

  Ref<GuiImage> Icon;
  Ref<GuiLabel> Count;
  Ref<GuiLabel> Value;
  ::Callback<Ref<UIItemUseSlot>> OnUse;
  int CurCount = 0;  // how many the inventory holds

 private:
  std::string _itemID;
  int _quality = 0;
  int _itemValue = 0;
};
