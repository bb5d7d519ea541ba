#include "windows/shop/UIWindowShopConfirm.h"

void UIWindowShopConfirm::Show(Shared<const ShopItemInfo>, Callback<bool>) { NotBuilt(); }
