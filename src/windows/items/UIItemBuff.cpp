#include "windows/items/UIItemBuff.h"

REGISTER_COMPONENT(UIItemBuff);

void UIItemBuff::Set(Shared<const BuffInfo>) { NotBuilt(); }
