#include "ui/ProgressDialog.h"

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

Ref<ProgressDialog> ProgressDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}
void ProgressDialog::Set(Ref<BaseChar>) { NotBuilt(); }
void ProgressDialog::Play(float) { NotBuilt(); }
void ProgressDialog::Stop() { NotBuilt(); }
void ProgressDialog::OnUpdate() { NotBuilt(); }
void ProgressDialog::Remove() { NotBuilt(); }

REGISTER_COMPONENT(ProgressDialog);

void ProgressDialog::Describe(Schema<ProgressDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage, Title, CastringTime, RemainCastringTime);
}
