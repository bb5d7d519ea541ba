#include "windows/camp/UIItemStorageAdd.h"

void UIItemStorageAdd::UpdateWait() { NotBuilt(); }
