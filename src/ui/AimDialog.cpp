#include "ui/AimDialog.h"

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

Ref<AimDialog> AimDialog::Create(Ref<BaseChar>, bool) {
  NotBuilt();
  return {};
}
void AimDialog::OnUpdate() { NotBuilt(); }

REGISTER_COMPONENT(AimDialog);

void AimDialog::Describe(Schema<AimDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Value, Speed, Point, Side1, Side2, OwnerChar, Scale, Control);
}
