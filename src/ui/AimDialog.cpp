#include "ui/AimDialog.h"

Ref<AimDialog> AimDialog::Create(Ref<BaseChar>, bool) {
  NotBuilt();
  return {};
}
