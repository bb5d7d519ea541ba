#include "ui/DropItemDialog.h"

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

Ref<DropItemDialog> DropItemDialog::Create(Ref<DropItemBox>) {
  NotBuilt();
  return {};
}
void DropItemDialog::Set(Ref<DropItemBox>) { NotBuilt(); }
void DropItemDialog::UpdateName() { NotBuilt(); }
void DropItemDialog::UpdateIcon() { NotBuilt(); }

REGISTER_COMPONENT(DropItemDialog);

void DropItemDialog::Describe(Schema<DropItemDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Icon_Def, Icon_Lost, Item);
}
