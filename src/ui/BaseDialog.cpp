#include "ui/BaseDialog.h"

void BaseDialog::SetActive(bool) { NotBuilt(); }

void BaseDialog::SetOffset(Vec3) { NotBuilt(); }

void BaseDialog::RemovePooly() { NotBuilt(); }
