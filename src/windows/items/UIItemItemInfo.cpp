#include "windows/items/UIItemItemInfo.h"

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

void UIItemItemInfo::ResetUI() { NotBuilt(); }
bool UIItemItemInfo::SetData(Shared<UserChar>, Shared<UserItemData>) {
  NotBuilt();
  return {};
}
bool UIItemItemInfo::SetData(Shared<UserChar>, const std::string&, int, int) {
  NotBuilt();
  return {};
}
bool UIItemItemInfo::Set(Shared<UserChar>, const std::string&, int, int) {
  NotBuilt();
  return {};
}
void UIItemItemInfo::UpdateItem() { NotBuilt(); }
void UIItemItemInfo::UpdateWeapon() { NotBuilt(); }
void UIItemItemInfo::UpdateTitle() { NotBuilt(); }
void UIItemItemInfo::SetCompare(Shared<UserChar>, Shared<const ItemInfo>, int) { NotBuilt(); }
void UIItemItemInfo::SetCompare(Ref<UIItemCompareBar>, const std::string&, float, float) { NotBuilt(); }
void UIItemItemInfo::SetShop(Shared<const ShopItemInfo>) { NotBuilt(); }

REGISTER_COMPONENT(UIItemItemInfo);

void UIItemItemInfo::Describe(Schema<UIItemItemInfo>& schema) {
  FIELDS(Body, InfoItem, InfoWeapon, Title, SubTitle, ItemIcon, ItemDesc, Weapon, BulletCount, CompareDamage,
         CompareFireRate, CompareControl, CompareRange, CompareWeaponLv, StackCount, Quality);
}
