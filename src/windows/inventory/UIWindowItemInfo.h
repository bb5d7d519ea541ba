#pragma once

#include "ui/framework/UIWindow.h"

class UserItemData;
struct ShopItemInfo;

// The details of one item.
class UIWindowItemInfo : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<UserItemData> item, bool rememberPrevious);
  void Show(Shared<const ShopItemInfo> offer);
  void Show(const std::string& itemID, int count, int quality, bool showButtons, bool showCompare,
            bool rememberPrevious);
};
