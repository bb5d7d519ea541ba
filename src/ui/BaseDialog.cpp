#include "ui/BaseDialog.h"

void BaseDialog::SetOffset(Vec3) { NotBuilt(); }
void BaseDialog::UpdatePos() { NotBuilt(); }
