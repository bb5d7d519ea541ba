#include "windows/items/UIItemSlot.h"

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

void UIItemSlot::Set(bool, Shared<UserItemData>) { NotBuilt(); }
void UIItemSlot::SetData(bool, Shared<const ItemInfo>, bool) { NotBuilt(); }
void UIItemSlot::SetUse(bool) { NotBuilt(); }
void UIItemSlot::SetBtnEnable(bool) { NotBuilt(); }
void UIItemSlot::UpdateSlot() { NotBuilt(); }
void UIItemSlot::OnClick() { NotBuilt(); }
int UIItemSlot::TuningPartsGrade() const {
  NotBuilt();
  return {};
}
int UIItemSlot::Quality() const {
  NotBuilt();
  return {};
}

REGISTER_COMPONENT(UIItemSlot);

void UIItemSlot::Describe(Schema<UIItemSlot>& schema) {
  FIELDS(Btn, Bg, Icon, Grade, Empty, NotUse, Durability, IsUse, IsEquip);
}
