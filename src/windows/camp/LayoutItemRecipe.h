#pragma once

#include "ui/framework/BaseLayoutItem.h"

class GuiLabel;
class UIItemIcon;

// What the campfire's and the workshop's recipe cells share: the picture, name and lines of the thing made.
class LayoutItemRecipe : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemRecipe>& schema);

  void SetContents(const std::string& name, const std::string& desc);

  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> Name, Desc, CurCount;
};
