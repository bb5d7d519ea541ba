#include "ui/MasteryUpDialog.h"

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

Ref<MasteryUpDialog> MasteryUpDialog::Create(Ref<BaseChar>, const std::string&) {
  NotBuilt();
  return {};
}
void MasteryUpDialog::Set(Ref<BaseChar>, const std::string&) { NotBuilt(); }

REGISTER_COMPONENT(MasteryUpDialog);

void MasteryUpDialog::Describe(Schema<MasteryUpDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Msg, Group, MoveTween);
}
