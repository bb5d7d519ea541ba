#pragma once

#include "data/items/RewardItemData.h"
#include "ui/framework/BaseUI.h"

class GuiLabel;
class UIItemIcon;

// One reward row of the gathering popup. Tapping it takes as many as the squad can carry.
class UIItemGathering : public BaseUI {
 public:
  static void Describe(Schema<UIItemGathering>& schema);

  void Set(Shared<RewardItemData> data, int index, ::Callback<int> onRemove);
  void Remove() override;
  // The row's control.
  void Click();
  // The name, and the count of what is left.
  void UpdateTitle();

  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> Title;
  int Index = -1;
  Shared<RewardItemData> Data;
  ::Callback<int> OnRemove;
};
