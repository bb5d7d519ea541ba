#include "windows/inventory/UIWindowItemInfo.h"

void UIWindowItemInfo::Show(Shared<UserItemData>, bool) { NotBuilt(); }

void UIWindowItemInfo::Show(Shared<const ShopItemInfo>) { NotBuilt(); }

void UIWindowItemInfo::Show(const std::string&, int, int, bool, bool, bool) { NotBuilt(); }
