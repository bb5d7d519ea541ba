#include "ui/EnemyDialog.h"

#include "combat/TeamChar.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiToggle.h"
#include "monsters/EnemyChar.h"
#include "world/DropItemBox.h"

Ref<EnemyDialog> EnemyDialog::Create(Ref<EnemyChar>) {
  NotBuilt();
  return {};
}
void EnemyDialog::Set(Ref<EnemyChar>) { NotBuilt(); }
void EnemyDialog::SetTargeting(bool) { NotBuilt(); }
void EnemyDialog::OnUpdate() { NotBuilt(); }
void EnemyDialog::RemovePooly() { NotBuilt(); }

REGISTER_COMPONENT(EnemyDialog);

void EnemyDialog::Describe(Schema<EnemyDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, HP, MyChar);
}
