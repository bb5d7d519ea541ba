#pragma once

#include "data/Enums.h"
#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiLabel;

// One language's button.
class UIItemLanguage : public Component {
 public:
  static void Describe(Schema<UIItemLanguage>& schema);
  // The chosen one is lit, and cannot be pressed.
  void Check(bool value);

 private:
  Ref<GuiLabel> Value;
  Ref<GuiButton> Btn;
};

// The choice of language.
class UIWindowLanguage : public UIWindow {
 public:
  static void Describe(Schema<UIWindowLanguage>& schema);
  // Saves the language and returns to "Load", which applies it.
  void SelectLanguge(eLanguage type);

 private:
  void OnShow() override;

  std::vector<Ref<UIItemLanguage>> Items;  // In the order of eLanguage.
};
