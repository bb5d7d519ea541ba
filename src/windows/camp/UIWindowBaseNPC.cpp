#include "windows/camp/UIWindowBaseNPC.h"

void UIWindowBaseNPC::Show(Shared<UserNPC>) { NotBuilt(); }
