#include "ui/BaseDialog.h"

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

void BaseDialog::Init() { NotBuilt(); }
void BaseDialog::SetActive(bool) { NotBuilt(); }
void BaseDialog::OnUpdate() { NotBuilt(); }
void BaseDialog::SetDialog(Ref<SceneNode>, Vec3, Vec3) { NotBuilt(); }
void BaseDialog::SetOffset(Vec3) { NotBuilt(); }
void BaseDialog::UpdatePos() { NotBuilt(); }
Ref<SceneNode> BaseDialog::SpawnDialog(std::string_view) {
  NotBuilt();
  return {};
}

REGISTER_COMPONENT(BaseDialog);

void BaseDialog::Describe(Schema<BaseDialog>& schema) { FIELDS(Owner, Offset, UIOffset); }
