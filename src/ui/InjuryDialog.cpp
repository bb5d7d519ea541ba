#include "ui/InjuryDialog.h"

Ref<InjuryDialog> InjuryDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}
