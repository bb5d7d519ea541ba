#include "ui/InteractionDialog.h"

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

Ref<InteractionDialog> InteractionDialog::Create(Ref<InteractionObj>, Vec3, Vec3) {
  NotBuilt();
  return {};
}
void InteractionDialog::Set(Ref<InteractionObj>, Vec3, Vec3) { NotBuilt(); }
void InteractionDialog::Activate(bool) { NotBuilt(); }
bool InteractionDialog::IsActivated() const {
  NotBuilt();
  return {};
}
void InteractionDialog::SetMission(bool) { NotBuilt(); }
void InteractionDialog::UpdateColor() { NotBuilt(); }

REGISTER_COMPONENT(InteractionDialog);

void InteractionDialog::Describe(Schema<InteractionDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Diactivated, Activated, IsMission);
}
