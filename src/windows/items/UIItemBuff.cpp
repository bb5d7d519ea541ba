#include "windows/items/UIItemBuff.h"

void UIItemBuff::Set(Shared<const BuffInfo>) { NotBuilt(); }
