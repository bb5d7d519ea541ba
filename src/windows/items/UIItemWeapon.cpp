#include "windows/items/UIItemWeapon.h"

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

void UIItemWeapon::Set(Shared<UserItemData>) { NotBuilt(); }
void UIItemWeapon::Set(Shared<const WeaponInfo>, const std::vector<std::string>&) { NotBuilt(); }
void UIItemWeapon::Clear() { NotBuilt(); }
void UIItemWeapon::UpdateSlot(const std::string&, bool) { NotBuilt(); }
void UIItemWeapon::UpdateTexture() { NotBuilt(); }
bool UIItemWeapon::IsPossible(eTuningPartSlot) const {
  NotBuilt();
  return {};
}
Shared<UserItemData> UIItemWeapon::GetUserItem(eTuningPartSlot) const {
  NotBuilt();
  return {};
}
int UIItemWeapon::Quality() const {
  NotBuilt();
  return {};
}
void UIItemWeapon::InitSlots() { NotBuilt(); }
float UIItemWeapon::SumValue(eOptionType) const {
  NotBuilt();
  return 0;
}

REGISTER_COMPONENT(UIItemWeapon);

void UIItemWeapon::Describe(Schema<UIItemWeapon>& schema) {
  FIELDS(Btn, Gun, Slot_Mag, Slot_Stock, Slot_Grip, Slot_Sight, Slot_Laser, Slot_Light, Slot_Muzzle, Slot_Bullet);
}

template <>
float UIItemWeapon::GetValue<float>(eOptionType) const {
  NotBuilt();
  return 0;
}
template <>
int UIItemWeapon::GetValue<int>(eOptionType) const {
  NotBuilt();
  return 0;
}
