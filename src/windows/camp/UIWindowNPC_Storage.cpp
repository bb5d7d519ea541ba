#include "windows/camp/UIWindowNPC_Storage.h"

void UIWindowNPC_Storage::Show(Shared<UserNPC>) { NotBuilt(); }
