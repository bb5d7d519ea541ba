#include "windows/inventory/UIWindowDisassemble.h"

void UIWindowDisassemble::Show(Shared<const ItemInfo>, int, int, const ItemCounts&, bool) { NotBuilt(); }
