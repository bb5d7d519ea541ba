#pragma once

#include "ui/framework/UIWindow.h"

class GuiButton;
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
  static void Describe(Schema<UIWindowAbout>& schema);
  void Close() override;
  // Lets the touch close the window after a second of real time.
  Routine _EnableTouch();
  // Fades the whole window out on real time, then closes it.
  Routine _PlayClose();

 private:
  void OnShow() override;
  void OnTouch() { Close(); }

  Ref<GuiGroup> Group;
  Ref<GuiButton> TouchBtn;
  Ref<TitleBG> MyTitle;
};
