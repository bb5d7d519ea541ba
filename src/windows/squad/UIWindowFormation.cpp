#include "windows/squad/UIWindowFormation.h"

void UIWindowFormation::UpdateAll() { NotBuilt(); }
