#include "windows/camp/UIWindowProduction.h"

void UIWindowProduction::Show(Shared<UserNPC>, const std::string&) { NotBuilt(); }

void UIWindowProduction::ShowHud() { NotBuilt(); }
