#include "ui/GateDialog.h"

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

Ref<GateDialog> GateDialog::Create(Ref<SceneNode>) {
  NotBuilt();
  return {};
}
void GateDialog::SetValue(float, float) { NotBuilt(); }

REGISTER_COMPONENT(GateDialog);

void GateDialog::Describe(Schema<GateDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Bar);
}
