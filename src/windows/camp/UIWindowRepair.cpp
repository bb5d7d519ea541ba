#include "windows/camp/UIWindowRepair.h"

void UIWindowRepair::Show(Shared<UserNPC>, eFunction) { NotBuilt(); }
