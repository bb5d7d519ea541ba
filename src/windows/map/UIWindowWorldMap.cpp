#include "windows/map/UIWindowWorldMap.h"

void UIWindowWorldMap::Show(const std::string&, bool, bool) { NotBuilt(); }
