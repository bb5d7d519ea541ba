#include "windows/shop/UIWindowShop.h"

void UIWindowShop::UpdateShop() { NotBuilt(); }

void UIWindowShop::ShowShop(bool) { NotBuilt(); }

void UIWindowShop::UpdateWait() { NotBuilt(); }
