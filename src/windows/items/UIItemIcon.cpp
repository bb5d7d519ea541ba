#include "windows/items/UIItemIcon.h"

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

void UIItemCount::Set(const std::string&, int, int, ::Callback<std::string, int, int>) { NotBuilt(); }

void UIItemIcon::Set(Shared<const ItemInfo>, int, bool, float, float) { NotBuilt(); }
void UIItemIcon::Set(const std::string&, int, bool, float, float) { NotBuilt(); }
void UIItemIcon::SetOnlyIcon(const std::string&) { NotBuilt(); }
void UIItemIcon::SetEmpty() { NotBuilt(); }
void UIItemCount::Set(const RewardItemData&, ::Callback<std::string, int, int>) { NotBuilt(); }
void UIItemCount::OnClick() { NotBuilt(); }
void UIItemMaterial::Set(const std::string&, int, int) { NotBuilt(); }
void UIItemMaterial::OnItemInfo() { NotBuilt(); }

REGISTER_COMPONENT(UIItemIcon);

void UIItemIcon::Describe(Schema<UIItemIcon>& schema) { FIELDS(Icon, Grade, Count, Name, MinCount); }

REGISTER_COMPONENT(UIItemCount);

void UIItemCount::Describe(Schema<UIItemCount>& schema) {
  schema.Inherit<UIItemIcon>();
  FIELDS(ItemID, ItemCount, ItemQuality);
}

REGISTER_COMPONENT(UIItemMaterial);

void UIItemMaterial::Describe(Schema<UIItemMaterial>& schema) {
  schema.Inherit<UIItemIcon>();
  FIELDS(Complete, ItemID, Num);
}
