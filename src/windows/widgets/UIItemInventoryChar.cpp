#include "windows/widgets/UIItemInventoryChar.h"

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

void UIItemInventoryChar::Set(Ref<TeamChar>) { NotBuilt(); }
void UIItemInventoryChar::UpdateLevel() { NotBuilt(); }
void UIItemInventoryChar::UpdateSlots() { NotBuilt(); }
void UIItemInventoryChar::UpdateSlot(Shared<UserItemData>) { NotBuilt(); }
void UIItemInventoryChar::UpdateAvatar() { NotBuilt(); }
Shared<UserItemData> UIItemInventoryChar::GetUserItem(eItemSubType) const {
  NotBuilt();
  return {};
}
void UIItemInventoryChar::InitSlots() { NotBuilt(); }

REGISTER_COMPONENT(UIItemInventoryChar);

void UIItemInventoryChar::Describe(Schema<UIItemInventoryChar>& schema) {
  FIELDS(Char, SlotHead, SlotBody, SlotArmor, SlotBackpack, SlotGloves, SlotShoes, SlotSkin, SlotShield, Level, Exp,
         ExpText, MyChar);
}
