#pragma once

#include "data/items/ItemCounts.h"
#include "ui/framework/UIWindow.h"

struct ItemInfo;

// What taking an item apart has yielded.
class UIWindowDisassemble : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<const ItemInfo> data, int quality, int count, const ItemCounts& results, bool isAds);
};
