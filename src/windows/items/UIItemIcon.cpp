#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIItemIcon);

void UIItemIcon::Set(Shared<const ItemInfo>, int, bool, int, int) { NotBuilt(); }
