#include "windows/squad/UIWindowFormationChange.h"

void UIWindowFormationChange::ShowChangeMember(const std::string&) { NotBuilt(); }

void UIWindowFormationChange::ShowChangeLeader() { NotBuilt(); }

void UIWindowFormationChange::ShowChangePos(const std::string&) { NotBuilt(); }
