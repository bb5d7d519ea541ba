#pragma once

#include "ui/framework/BaseLayoutItem.h"

class GuiLabel;
class UIItemIcon;

// What the campfire's and the workshop's recipe cells share: the picture, name and lines of the thing made, and the
// mark of the chosen cell, which cannot be chosen again.
class LayoutItemRecipe : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemRecipe>& schema);

  void SetSelect(bool selected);
  void SetContents(const std::string& name, const std::string& desc);
  bool Selected() const;

  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> Name, Desc, CurCount;
  Ref<SceneNode> SelectedBG;
};
