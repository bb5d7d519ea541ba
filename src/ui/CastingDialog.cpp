#include "ui/CastingDialog.h"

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

Ref<CastingDialog> CastingDialog::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}
void CastingDialog::Set(Ref<BaseChar>) { NotBuilt(); }
void CastingDialog::Stop() { NotBuilt(); }
void CastingDialog::OnUpdate() { NotBuilt(); }
void CastingDialog::Remove() { NotBuilt(); }

REGISTER_COMPONENT(CastingDialog);

void CastingDialog::Describe(Schema<CastingDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage, CastringTime, RemainCastringTime);
}

void CastingDialog::Play(float, ::Callback<>) { NotBuilt(); }
