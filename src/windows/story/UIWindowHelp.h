#pragma once

#include "ui/framework/UIWindow.h"

// A page of help.
class UIWindowHelp : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(const std::string& helpID);
};
