#include "windows/items/UIItemInventoryWeapon.h"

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

void UIItemInventoryWeapon::Set(Ref<TeamChar>, const std::vector<Shared<UserItemData>>&, ::Callback<>) { NotBuilt(); }
void UIItemInventoryWeapon::OnTab(int) { NotBuilt(); }
void UIItemInventoryWeapon::OnTab(Ref<GuiToggle>) { NotBuilt(); }
void UIItemInventoryWeapon::OnTabMainWeapon() { NotBuilt(); }
void UIItemInventoryWeapon::UpdateInfo(Shared<UserItemData>) { NotBuilt(); }
void UIItemInventoryWeapon::UpdateWeapon(Shared<UserItemData>) { NotBuilt(); }
void UIItemInventoryWeapon::UpdateDurability() { NotBuilt(); }
void UIItemInventoryWeapon::Clear() { NotBuilt(); }
void UIItemInventoryWeapon::OnWeaponClick() { NotBuilt(); }
int UIItemInventoryWeapon::CurTab() const {
  NotBuilt();
  return {};
}
Shared<UserItemData> UIItemInventoryWeapon::CurItem() const {
  NotBuilt();
  return {};
}
void UIItemInventoryWeapon::WhenStarted() { NotBuilt(); }
void UIItemInventoryWeapon::UpdateLineSpacing() { NotBuilt(); }

REGISTER_COMPONENT(UIItemInventoryWeapon);

void UIItemInventoryWeapon::Describe(Schema<UIItemInventoryWeapon>& schema) {
  FIELDS(Tabs, Weapon, Name, Lv, ExpRate, Desc, Durability, MyChar);
}
