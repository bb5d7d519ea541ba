#include "windows/inventory/UIWindowInventory.h"

void UIWindowInventory::UpdateItemList(bool) { NotBuilt(); }

void UIWindowInventory::UpdateTeam(const std::string&) { NotBuilt(); }
