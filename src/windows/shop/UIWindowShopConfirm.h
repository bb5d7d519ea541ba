#pragma once

#include "ui/framework/UIWindow.h"

struct ShopItemInfo;

// Asks whether to buy an offer. It must answer once, however it is closed.
class UIWindowShopConfirm : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<const ShopItemInfo> offer, Callback<bool> callback);
};
