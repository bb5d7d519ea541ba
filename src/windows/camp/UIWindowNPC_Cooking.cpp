#include "windows/camp/UIWindowNPC_Cooking.h"

void UIWindowNPC_Cooking::Show(Shared<UserNPC>) { NotBuilt(); }
