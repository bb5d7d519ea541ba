#include "ui/TeamDialog.h"

Ref<TeamDialog> TeamDialog::Create(Ref<BaseChar>, bool) {
  NotBuilt();
  return {};
}

void TeamDialog::PlayReload(float) { NotBuilt(); }

void TeamDialog::EndReload() { NotBuilt(); }

void TeamDialog::UpdateShield() { NotBuilt(); }

void TeamDialog::UpdateNameColor() { NotBuilt(); }
