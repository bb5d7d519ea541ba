#include "ui/ReloadDialog.h"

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

Ref<ReloadDialog> ReloadDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}
void ReloadDialog::Set(Ref<BaseChar>) { NotBuilt(); }
void ReloadDialog::PlayReload(float) { NotBuilt(); }
void ReloadDialog::Stop() { NotBuilt(); }
void ReloadDialog::OnUpdate() { NotBuilt(); }

REGISTER_COMPONENT(ReloadDialog);

void ReloadDialog::Describe(Schema<ReloadDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage, ReloadTime, RemainReloadTime);
}
