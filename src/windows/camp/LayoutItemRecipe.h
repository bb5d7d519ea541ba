#pragma once

#include "ui/framework/BaseLayoutItem.h"

class GuiLabel;
class UIItemIcon;

// What the campfire's and the workshop's recipe cells share: the picture, name and lines of the thing made.
class LayoutItemRecipe : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemRecipe>& schema);

  void SetContents(const std::string& name, const std::string& desc);
  // How many batches the pack and storage allow, or that materials are lacking; and how many of the item are owned.
  void ShowBatches(int batches, const std::string& itemID);
  // The cell stands for the facility's next grade, saying whether its cost is at hand.
  void ShowUpgrade(const std::string& name, bool affordable);

  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> Name, Desc, CurCount;
};
