#include "ui/UIItemRadio.h"

void UIItemRadio::UpdateRadio() { NotBuilt(); }
