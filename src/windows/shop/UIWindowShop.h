#pragma once

#include "ui/framework/UIWindow.h"

// The shop.
class UIWindowShop : public UIWindow {
 public:
  static void UpdateShop();
  void ShowShop(bool openUI);
  void UpdateWait();
};
