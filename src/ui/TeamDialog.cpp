#include "ui/TeamDialog.h"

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

Ref<TeamDialog> TeamDialog::Create(Ref<BaseChar>, bool) {
  NotBuilt();
  return {};
}
void TeamDialog::Set(Ref<BaseChar>, bool) { NotBuilt(); }
void TeamDialog::PlayReload(float) { NotBuilt(); }
void TeamDialog::EndReload() { NotBuilt(); }
void TeamDialog::UpdateShield() { NotBuilt(); }
void TeamDialog::UpdateNameColor() { NotBuilt(); }
void TeamDialog::OnUpdate() { NotBuilt(); }

REGISTER_COMPONENT(TeamDialog);

void TeamDialog::Describe(Schema<TeamDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Ammo, BarHP, BarShield, Reload, Shield, Mag, MyChar, ReloadTime, ReloadEndTime, IsShield, IsShowMag,
         CachedAmmo);
}
