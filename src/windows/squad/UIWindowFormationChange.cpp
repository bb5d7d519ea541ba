#include "windows/squad/UIWindowFormationChange.h"

void UIWindowFormationChange::ShowChangeMember(const std::string&) { NotBuilt(); }
