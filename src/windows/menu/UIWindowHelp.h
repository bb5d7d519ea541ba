#pragma once

#include "ui/framework/UIWindowView.h"

class GuiImage;
class GuiLabel;
class UIWindowHelp;
struct HelpInfo;

// One topic in the help window's list.
class LayoutItemHelp : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemHelp>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const HelpInfo> data);

 private:
  void OnItemClick() override;

  Ref<GuiImage> Icon;
  Ref<GuiLabel> Name;
  Ref<UIWindowHelp> HelpWin;
};

// The help pages: opened from the pause window, and by itself the first time a topic comes up.
class UIWindowHelp : public UIWindowScrollView<const HelpInfo, LayoutItemHelp> {
 public:
  static void Describe(Schema<UIWindowHelp>& schema);

  void Show() override;
  void Show(const std::string& helpID);
  void SelectItem(int index);

 private:
  void OnMenu(const HelpInfo& row);

  Ref<GuiLabel> Title, Desc;
  Ref<GuiImage> Img;
  Ref<GuiScroll> DescScroll;
  bool IsInit = false;
};
