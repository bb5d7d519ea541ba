#include "ui/EnemyDialog.h"

Ref<EnemyDialog> EnemyDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}

void EnemyDialog::SetTargeting(bool) { NotBuilt(); }
