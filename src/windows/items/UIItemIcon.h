#pragma once

#include "ui/framework/BaseUI.h"

struct ItemInfo;

// An item's icon in its grade frame, with a count.
class UIItemIcon : public BaseUI {
 public:
  void Set(Shared<const ItemInfo> itemData, int count, bool nativeSize, int min, int max);
};
