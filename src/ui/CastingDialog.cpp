#include "ui/CastingDialog.h"

Ref<CastingDialog> CastingDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}

void CastingDialog::Play(float, Callback<>) { NotBuilt(); }
