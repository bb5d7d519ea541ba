#include "ui/UIPopupProgress.h"

void UIPopupProgress::Clear() { NotBuilt(); }
