#include "windows/widgets/UIItemSkill.h"

#include "combat/TeamChar.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiToggle.h"
#include "engine/render/Camera.h"
#include "monsters/EnemyChar.h"
#include "presentation/sprites/GunSprite.h"
#include "windows/items/UIGun.h"
#include "windows/items/UIItemBuff.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/items/UIItemWeapon.h"
#include "windows/widgets/UIChar.h"
#include "world/DropItemBox.h"

void UIItemSkill::ResetUI() { NotBuilt(); }
UIItemSkill& UIItemSkill::Set(Shared<const ActiveSkillInfo>) {
  NotBuilt();
  return *this;
}
UIItemSkill& UIItemSkill::Set(Shared<const SkillTreeInfo>, int, bool, bool) {
  NotBuilt();
  return *this;
}
void UIItemSkill::UpdateColor() { NotBuilt(); }
UIItemSkill& UIItemSkill::SetAction(::Callback<>) {
  NotBuilt();
  return *this;
}
UIItemSkill& UIItemSkill::SetSelect(bool) {
  NotBuilt();
  return *this;
}
void UIItemSkill::OnClick() { NotBuilt(); }
Ref<GuiButton> UIItemSkill::Button() {
  NotBuilt();
  return {};
}

REGISTER_COMPONENT(UIItemSkill);

void UIItemSkill::Describe(Schema<UIItemSkill>& schema) {
  FIELDS(Frame, Active, Line, Icon, Info, Btn, IsActiveSkill, Level, Selected);
}
