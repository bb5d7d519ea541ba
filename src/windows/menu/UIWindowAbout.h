#pragma once

#include "ui/framework/UIWindow.h"

class GuiGroup;
class GuiImage;
class GuiLabel;
class TitleBG;

// One line of the credits.
class UIItemAbout : public Component {
 public:
  static void Describe(Schema<UIItemAbout>& schema);
  void Set(std::string_view icon, const std::string& title, const std::string& name);
  // Stamps it down after `delay` real seconds.
  void Play(float delay);

 private:
  Ref<GuiImage> Icon;
  Ref<GuiLabel> Title, Name;
  Ref<GuiGroup> Group;
};

// The credits, over the title's picture. A touch closes them.
class UIWindowAbout : public UIWindow {
 public:
  void Close() override;

 private:
  void OnShow() override;

  Ref<TitleBG> MyTitle;
};
