#include "windows/items/UIItemIcon.h"

void UIItemIcon::Set(Shared<const ItemInfo>, int, bool, int, int) { NotBuilt(); }
