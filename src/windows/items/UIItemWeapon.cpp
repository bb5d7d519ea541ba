/*
 * Shows a weapon with its part slots, and adds up what the parts contribute. Both Set overloads
 * look up the weapon row, match at most one part to each slot in DicSlot, then call UpdateSlot for
 * the bullet and the special cases, and UpdateTexture for the picture. WeaponData decides which
 * slots are usable, so it is assigned before the slots are filled. GetValue reads the slots, so
 * its result belongs to the latest Set.
 */
#include "windows/items/UIItemWeapon.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "foundation/GameType.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Widgets.h"
#include "player/GameUtil.Items.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "windows/items/UIGun.h"
#include "windows/items/UIItemSlot.h"

REGISTER_COMPONENT(UIItemWeapon);

void UIItemWeapon::Describe(Schema<UIItemWeapon>& schema) {
  FIELDS(Btn, Gun, Slot_Mag, Slot_Stock, Slot_Grip, Slot_Sight, Slot_Laser, Slot_Light, Slot_Muzzle, Slot_Bullet);
}

void UIItemWeapon::InitSlots() {
  // Runs its body once; later calls find the map filled. Slots that are not bound go in as null
  // references, which is why the loops over the map test each slot.
  if (!DicSlot.empty()) return;
  DicSlot.Add(eTuningPartSlot::Mag, Slot_Mag);
  DicSlot.Add(eTuningPartSlot::Stock, Slot_Stock);
  DicSlot.Add(eTuningPartSlot::Grip, Slot_Grip);
  DicSlot.Add(eTuningPartSlot::Sight, Slot_Sight);
  DicSlot.Add(eTuningPartSlot::Laser, Slot_Laser);
  DicSlot.Add(eTuningPartSlot::Light, Slot_Light);
  DicSlot.Add(eTuningPartSlot::Muzzle, Slot_Muzzle);
}

void UIItemWeapon::Set(Shared<UserItemData> item) {
  InitSlots();
  Util::SetEnable(Btn, true);
  Item = std::move(item);
  WeaponData = Item ? WEAPON_INFO::Get(Item->ID) : nullptr;
  const eWeaponType weaponType = WeaponData ? WeaponData->WeaponType : eWeaponType::None;
  // The parts mounted on a weapon are found in the inventory under the weapon's own key.
  const UserItems mounted = Item ? USER::Inventory()->GetItems(Item->Key()) : UserItems();
  TuningPartIDs.clear();
  for (const auto& [slotType, slot] : DicSlot) {
    Shared<UserItemData> part;
    // The slot of a part depends on the weapon type as well as on the part's kind. The first match
    // wins, so a second part for the same slot is not shown.
    for (const Shared<UserItemData>& candidate : mounted) {
      if (GameUtil::GetSlot(candidate->SubType(), weaponType) == slotType) {
        part = candidate;
        break;
      }
    }
    if (!slot) continue;
    slot->Set(IsPossible(slotType), part);
    // Read back after the slot was set, since the slot takes its row from the part. UpdateTexture
    // needs these IDs, so the list is complete before it runs.
    if (slot->Data) TuningPartIDs.push_back(slot->Data->ItemID);
  }
  // Has to follow the loop: it turns a pistol's light slot off, and the loop would set that slot
  // again from IsPossible.
  UpdateSlot(Item ? Item->BulletID() : std::string(), true);
  UpdateTexture();
}

void UIItemWeapon::Set(Shared<const WeaponInfo> weaponData, const std::vector<std::string>& tuningParts) {
  InitSlots();
  WeaponData = std::move(weaponData);
  const eWeaponType weaponType = WeaponData ? WeaponData->WeaponType : eWeaponType::None;
  std::vector<Shared<const ItemInfo>> rows;
  for (const std::string& id : tuningParts) {
    // IDs without an item row are dropped, so rows holds no null entries for the matching below.
    if (const auto row = ITEM_INFO::Get(id)) rows.push_back(row);
  }
  // The picture shows the weapon bare.
  TuningPartIDs.clear();
  for (const auto& [slotType, slot] : DicSlot) {
    Shared<const ItemInfo> shown;
    for (const auto& row : rows) {
      if (GameUtil::GetSlot(row->ItemSubType, weaponType) == slotType) {
        shown = row;
        break;
      }
    }
    if (slot) slot->SetData(IsPossible(slotType), shown, false);
  }
  // There is no owned weapon to ask for its bullet, so the default one is shown, and its info is
  // opened with IsEquip false.
  UpdateSlot(GameType::DefaultBulletID, false);
  UpdateTexture();
}

void UIItemWeapon::Clear() {
  Util::SetEnable(Btn, false);
  Item = nullptr;
  WeaponData = nullptr;
  if (Gun) Gun->GetNode().SetActive(false);
  // Goes through the members instead of DicSlot, which lacks the bullet and is still empty if no
  // weapon was ever set.
  for (const Ref<UIItemSlot>& slot :
       {Slot_Mag, Slot_Stock, Slot_Grip, Slot_Sight, Slot_Laser, Slot_Light, Slot_Muzzle, Slot_Bullet}) {
    if (slot) slot->Set(false, nullptr);
  }
}

// Sets the empty-slot pictures that vary with the weapon, then the bullet slot.
void UIItemWeapon::UpdateSlot(const std::string& bulletID, bool isEquipBullet) {
  const auto setEmpty = [](const Ref<UIItemSlot>& slot, std::string_view sprite) {
    if (slot && slot->Empty) SPRITE_INFO::SetSprite(slot->Empty, sprite);
  };
  if (WeaponData && WeaponData->WeaponType == eWeaponType::HG) {
    // A pistol takes one part that is both its light and its pointer.
    setEmpty(Slot_Laser, "UI_Icon_W_Slot_Light&Pointer");
    // The light slot is closed whatever IsPossible said, because the laser slot stands for both.
    if (Slot_Light) Slot_Light->SetUse(false);
  } else {
    setEmpty(Slot_Laser, "UI_Icon_W_Slot_Pointer");
  }
  if (WeaponData) {
    const bool suppressor = WeaponData->TuningSuppressor, flashHider = WeaponData->TuningFlashHider;
    if (suppressor && flashHider) {
      setEmpty(Slot_Muzzle, "UI_Icon_W_Slot_Muzzle&Suppressor");
    } else if (suppressor) {
      setEmpty(Slot_Muzzle, "UI_Icon_W_Slot_Suppressor");
    } else if (flashHider) {
      setEmpty(Slot_Muzzle, "UI_Icon_W_Slot_Muzzle");
    }
  }
  if (Slot_Bullet) {
    // The fields are written directly because only a row is known here, not an owned bullet;
    // UpdateSlot then redraws the slot from them.
    Slot_Bullet->IsUse = IsPossible(eTuningPartSlot::Bullet);
    Slot_Bullet->Data = ITEM_INFO::Get(bulletID);
    Slot_Bullet->IsEquip = isEquipBullet;
    Slot_Bullet->UpdateSlot();
  }
}

void UIItemWeapon::UpdateTexture() {
  if (!Gun || !WeaponData) return;
  Gun->Set(WeaponData->WeaponID, TuningPartIDs);
  // Clear hides the gun's node, so it has to be switched on again here.
  Gun->GetNode().SetActive(true);
}

bool UIItemWeapon::IsPossible(eTuningPartSlot slot) const {
  // Without a weapon no slot is possible, so each slot set from this is drawn as not in use.
  return WeaponData && WEAPON_INFO::IsPossibleTuning(WeaponData, slot);
}

// Null for a slot that is not in the map, such as the bullet's, for an unbound one, and for one
// that shows a row without an owned item.
Shared<UserItemData> UIItemWeapon::GetUserItem(eTuningPartSlot slot) const {
  const Ref<UIItemSlot>* found = DicSlot.Find(slot);
  return found && *found ? (*found)->Item : nullptr;
}

float UIItemWeapon::SumValue(eOptionType optionType) const {
  if (optionType == eOptionType::None) return 0;
  float sum = 0;
  for (const auto& [slotType, slot] : DicSlot) {
    // A part that is not owned counts with quality 0. Each value is added as a float, so fractions
    // survive until the end.
    if (slot && slot->Data) sum += ITEM_INFO::GetValue<float>(slot->Data, optionType, slot->Quality());
  }
  return sum;
}

template <>
float UIItemWeapon::GetValue<float>(eOptionType optionType) const {
  return SumValue(optionType);
}

// Halves go to the even neighbour; a sum out of range gives the nearest end.
template <>
int UIItemWeapon::GetValue<int>(eOptionType optionType) const {
  // Rounds once, after adding: two parts of 1.4 give 2.8 and so 3, where rounding each part first
  // would give 2.
  return Math::RoundToInt(SumValue(optionType));
}

int UIItemWeapon::Quality() const { return Item ? Item->Quality() : 0; }
