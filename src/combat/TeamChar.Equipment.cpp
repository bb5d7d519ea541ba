/*
 * Ties a squad character's gear to the saved inventory: it loads items and weapon parts, redraws
 * them, wears them down over time and drops broken shields into the world. Several methods run the
 * BaseChar step and add what a squad member needs, such as bare limbs, the squad dialog or night
 * vision. The weapon slot and block points live in UserCharData; their getters answer 0 without
 * it, while their setters need it to be there. LoadItemData also sets the time of the first wear.
 */
#include "combat/TeamChar.h"

#include "combat/previews/CharRTManager.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "foundation/Extension.Collections.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserChar.h"
#include "ui/NOTICE.h"
#include "ui/TeamDialog.h"
#include "world/WorldMain.h"

namespace {

constexpr float kWearPeriod = 10;  // seconds
constexpr float kWearFactor = 0.21f;

bool IsHeld(eItemType type) { return type == eItemType::Weapon || type == eItemType::Shield; }

}  // namespace

int TeamChar::CurWeaponSlot() const { return UserCharData ? UserCharData->WeaponSlot : 0; }

void TeamChar::SetCurWeaponSlot(int slot) { UserCharData->WeaponSlot = slot; }

void TeamChar::LoadItemData() {
  const Shared<UserInventory> inventory = USER::Inventory();
  for (const Shared<UserItemData>& item : inventory->GetItems(CharID())) AddItem(item);
  // Parts are filed under their weapon's key, not the character's ID, so the gear has to be in
  // EquipedItems before they can be looked up.
  for (const Shared<ItemData>& weapon : EquipedItems) {
    if (weapon->Type() != eItemType::Weapon) continue;
    for (const Shared<UserItemData>& part : inventory->GetItems(weapon->Key())) AddPart(part, weapon->Slot());
  }
  DurabilityUpdateTime = Clock::Now() + kWearPeriod;
}

void TeamChar::UpdateItemData() {
  BaseChar::UpdateItemData();
  ShowBareLimbs();
}

void TeamChar::ReloadItemSprite() {
  using enum eItemType;
  constexpr std::array kRedrawn{Weapon, Shield, Gloves, Shoes, TuningParts, Bullet};
  // Walks a copy, so the loop holds whatever UpdateItem does to EquipedItems.
  for (const Shared<ItemData>& item : std::vector(EquipedItems)) {
    if (Extension::Contains(kRedrawn, item->Type())) UpdateItem(item);
  }
  UpdateLaserPoint();
  UpdateLightPoint();
  ShowBareLimbs();
}

// An empty slot has no item to pass to UpdateItem, so its limbs are refreshed here.
void TeamChar::ShowBareLimbs() {
  if (!GetItem(eItemType::Gloves, 0)) UpdateGloves();
  if (!GetItem(eItemType::Shoes, 0)) UpdateShoes();
}

void TeamChar::SetWeapon(Shared<ItemData> item) {
  // Only the weapon in the current slot is set up; one for another slot is ignored.
  if (!item || item->Slot() != CurWeaponSlot()) return;
  FindWeaponParts(item);
  BaseChar::SetWeapon(item);
  UpdateCombatRange();
}

void TeamChar::FindWeaponParts(Shared<ItemData> weapon) {
  const UserItems parts = USER::Inventory()->GetItems(weapon->Key());
  // assign replaces the slot's whole list, so parts that were taken off do not linger.
  EquipedParts[weapon->Slot()].assign(parts.begin(), parts.end());
}

void TeamChar::UnequipItem(Shared<ItemData> item, bool update) {
  // Only an item that comes from the save has an inventory entry to unequip.
  if (const Shared<UserItemData> saved = item.As<UserItemData>()) USER::Inventory()->Unequip(saved);
  BaseChar::UnequipItem(item, update);
}

void TeamChar::SwapWeapon(float coolTime) {
  BaseChar::SwapWeapon(coolTime);
  // A coolTime of 0 leaves an earlier end time as it is.
  if (coolTime > 0) ChangeWeaponEndTime = Clock::Now() + coolTime;
}

void TeamChar::SetHeadScope(bool on) {
  BaseChar::SetHeadScope(on);
  if (!IsLeader()) return;
  const Shared<ItemData> head = GetItem(eItemType::Head, 0);
  // Counts as on only with a head item that has night vision. The exchange yields the former
  // state, so PlayNightVision is written on a change only, while OnPlayNightVision runs on each
  // call that gets that far.
  const bool wasOn = std::exchange(IsOnHeadScope, on && head && head->Data->ActiveNightVision);
  if (!WorldMain::IsValid()) return;
  if (IsOnHeadScope != wasOn) WorldMain::Inst()->PlayNightVision = IsOnHeadScope ? eNightVision::On : eNightVision::Off;
  WorldMain::Inst()->OnPlayNightVision();
}

void TeamChar::UpdateItemDurability() {
  // A negative time switches wear off. While durability is not being spent the due time stays put,
  // so gear that is overdue wears on the first call after spending resumes.
  if (DurabilityUpdateTime < 0 || Clock::Now() < DurabilityUpdateTime || !GameUtil::IsSpendDurability()) return;
  DurabilityUpdateTime = Clock::Now() + kWearPeriod;
  for (const Shared<ItemData>& item : EquipedItems) {
    // Weapons and shields wear only in the current slot; other gear wears whatever its slot.
    if (IsHeld(item->Type()) && item->Slot() != CurWeaponSlot()) continue;
    if (!ITEM_INFO::UseDurability(item->Data) || item->Durability() <= 0) continue;
    // A rate of 2 with an option of 0.5 gives 2 * 1.5 * 0.21 = 0.63, or 0.315 while the item is
    // above 99%. A negative option lowers the loss.
    float loss = item->Data->DurabilityRate * (1 + GetOptionDurabilityRate(item->Type())) * kWearFactor;
    if (item->DurabilityRate() > 0.99f) loss /= 2;  // so that new gear looks new a little longer
    item->SetDurability(std::max(0.0f, item->Durability() - loss));
  }
}

float TeamChar::GetOptionDurabilityRate(eItemType itemType) const {
  // Shields take the second rate too, along with everything else that is not a weapon.
  return itemType == eItemType::Weapon ? DurabilityRateW : DurabilityRateA;
}

void TeamChar::UpdateShield() {
  BaseChar::UpdateShield();
  if (TeamDialog) TeamDialog->UpdateShield();
}

float TeamChar::GetBlockPoint() const { return UserCharData ? UserCharData->BlockPoint : 0; }

void TeamChar::SetBlockPoint(float point) { UserCharData->BlockPoint = point; }

void TeamChar::StartBreakShield() { NOTICE::Show(STRING::Get("TXT_DROP_SHIELD")); }

void TeamChar::DropBrokenShield(Shared<ItemData> shieldItem) {
  // The shield comes off first, so UpdateRT runs for a character without it, and the item is out
  // of the equipment before it is dropped.
  UnequipItem(shieldItem, true);
  if (CharRTManager::IsValid()) CharRTManager::Inst()->UpdateRT(CharID());
  if (const Shared<UserItemData> saved = shieldItem.As<UserItemData>()) {
    GameUtil::DropItem(saved, GetNode().Position(), false);
  }
}
