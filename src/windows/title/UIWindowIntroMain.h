#pragma once

#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiImage;
class GuiLabel;

// The title screen: the start-up's status line, then the invitation to touch and the language button.
class UIWindowIntroMain : public UIWindow {
 public:
  static void Describe(Schema<UIWindowIntroMain>& schema);

  using UIWindow::Show;
  void Show(const std::string& loadText);
  void SetLoadText(const std::string& loadText);
  void EndLoad() { ShowReady(true); }

 private:
  void OnShow() override;
  void ShowReady(bool isReady);
  void UpdateBg();
  void OnLanguage();
  void OnStartGame();

  Ref<GuiImage> Bg;
  Ref<GuiLabel> Version, TabToStartText, LoadText, LanguageText;
  Ref<GuiButton> TouchBtn, LanguageBtn;
};
