#include "windows/items/UIItemCountText.h"

void UIItemCountText::Refresh(const std::string&) { NotBuilt(); }
