#include "ui/InjuryDialog.h"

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

Ref<InjuryDialog> InjuryDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}
void InjuryDialog::Set(Ref<BaseChar>) { NotBuilt(); }
void InjuryDialog::UpdateInfo() { NotBuilt(); }
void InjuryDialog::UpdateTime() { NotBuilt(); }
void InjuryDialog::OnUpdate() { NotBuilt(); }

REGISTER_COMPONENT(InjuryDialog);

void InjuryDialog::Describe(Schema<InjuryDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Icon, State, Bar, Fill, Gauge, OwnerChar, EndTime, PlayTime);
}
