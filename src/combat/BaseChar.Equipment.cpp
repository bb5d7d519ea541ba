/*
 * Keeps what a character carries and works out what it adds to the stats. EquipedItems holds the
 * items, EquipedParts the weapon parts by weapon slot, and MainFireData the weapon in hand. A
 * change goes to the lists first, then to the looks and the stats, since both are read back from
 * the lists. VisitEquipedItems decides what counts towards the equipment's values and options;
 * bullets are asked separately. Items are told apart by their Key, not by pointer.
 */
#include "combat/BaseChar.h"

#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "player/GameUtil.Items.h"

namespace {

using Items = std::vector<Shared<ItemData>>;

template <class Test>
Shared<ItemData> FirstOf(const Items& items, Test test) {
  const auto found = std::find_if(items.begin(), items.end(), test);
  return found != items.end() ? *found : nullptr;
}

auto HasKey(int64_t key) {
  return [key](const Shared<ItemData>& item) { return item->Key() == key; };
}

void AddOnce(Items& items, const Shared<ItemData>& item) {
  if (item && !FirstOf(items, HasKey(item->Key()))) items.push_back(item);
}

bool IsWornOut(const ItemData& item) { return ITEM_INFO::UseDurability(item.Data) && item.Durability() <= 0; }

Shared<const ItemInfo> LoadedBullet(const FireData& weapon) {
  return weapon.Item ? ITEM_INFO::Get(weapon.Item->BulletID()) : nullptr;
}

}  // namespace

// ---- Putting on and taking off ----

void BaseChar::InitItemData() {
  EquipedItems.clear();
  EquipedParts.clear();
  MainFireData->Reset();
  MuzzleOffset = 0;
}

void BaseChar::UpdateItemData() {
  // Walks a copy, so the loop stays valid even if updating an item changes EquipedItems.
  for (const Shared<ItemData>& item : Items(EquipedItems)) UpdateItem(item);
  UpdateLaserPoint();
  UpdateLightPoint();
  UpdateHand();
}

void BaseChar::EquipItem(Shared<ItemData> item, int slot) {
  if (!item) return;
  const Shared<ItemData> pre = GetItem(item->Type(), slot);
  // The old item goes without its own stat and clip update, as both are done once below for the
  // whole exchange.
  UnequipItem(pre, false);
  AddItem(item);
  // The slot has to be set before UpdateItem, because SetWeapon and SetShield ask the item whether
  // it belongs to the slot in hand.
  item->SetSlot(slot);
  UpdateItem(item);
  UpdateStat(false, true);
  CheckAnimClip(pre, item);
}

void BaseChar::UnequipItem(Shared<ItemData> item, bool update) {
  if (!item) return;
  // Taken off the list before the looks are reset, so that redrawing clothes no longer finds it.
  DelItem(item);
  ResetItemAnim(item, update);
  if (!update) return;
  CheckAnimClip(item, nullptr);
  UpdateStat(false, false);
}

void BaseChar::EquipPart(Shared<ItemData> item, int weaponSlot) {
  if (!item) return;
  // A part's place follows from its subtype, and the part already there gives way. Without the
  // update its base part is not drawn, since the new part is drawn next.
  UnequipPart(GetPart(GameUtil::GetSlot(item->SubType()), weaponSlot), weaponSlot, false);
  AddPart(item, weaponSlot);
  UpdateItem(item);
  UpdateStat(false, true);
  UpdateLaserPoint();
  UpdateLightPoint();
}

void BaseChar::UnequipPart(Shared<ItemData> item, int weaponSlot, bool update) {
  if (!item) return;
  DelPart(item, weaponSlot);
  if (update) {
    // Shows the weapon's own base part again where the tuning part was.
    SetBaseWeaponPart(GetItem(eItemType::Weapon, weaponSlot), GameUtil::GetSlot(item->SubType()));
    UpdateStat(false, true);
  }
  UpdateLaserPoint();
  UpdateLightPoint();
}

void BaseChar::SwapWeapon(float /*coolTime*/) {
  const int old = CurWeaponSlot();
  // Switches between slots 0 and 1; from any other value it goes to 0.
  const int next = old == 0 ? 1 : 0;
  // Must precede SetWeapon, which ignores a weapon that does not belong to the current slot.
  SetCurWeaponSlot(next);
  SetWeapon(GetItem(eItemType::Weapon, next));
  // Called with null as well when the new slot has no shield, which clears the one drawn for the
  // old slot.
  SetShield(GetItem(eItemType::Shield, next));
  UpdateStat(false, true);
  UpdateLaserPoint();
  UpdateLightPoint();
  CheckAnimClip(GetItem(eItemType::Weapon, old), GetItem(eItemType::Weapon, next));
}

// ---- The lists ----

void BaseChar::AddItem(Shared<ItemData> item) { AddOnce(EquipedItems, item); }

void BaseChar::DelItem(Shared<ItemData> item) {
  if (item) std::erase_if(EquipedItems, HasKey(item->Key()));
}

// The index operator creates an empty list for a weapon slot used for the first time.
void BaseChar::AddPart(Shared<ItemData> item, int weaponSlot) { AddOnce(EquipedParts[weaponSlot], item); }

void BaseChar::DelPart(Shared<ItemData> item, int weaponSlot) {
  if (item) std::erase_if(EquipedParts[weaponSlot], HasKey(item->Key()));
}

void BaseChar::AddParts(const Items& items, int weaponSlot) {
  Items& parts = EquipedParts[weaponSlot];
  // Appends without looking for duplicates, unlike AddPart; the caller must not pass parts that
  // are already fitted.
  parts.insert(parts.end(), items.begin(), items.end());
}

const Items& BaseChar::GetParts(int weaponSlot) const {
  // Lets callers get a reference even for a slot without a list, without adding an entry to the
  // map.
  static const Items none;
  const auto found = EquipedParts.find(weaponSlot);
  return found != EquipedParts.end() ? found->second : none;
}

Shared<ItemData> BaseChar::GetPart(eTuningPartSlot partSlot, int weaponSlot) const {
  return FirstOf(GetParts(weaponSlot),
                 [&](const auto& part) { return GameUtil::GetSlot(part->SubType()) == partSlot; });
}

Shared<ItemData> BaseChar::GetItem(int64_t key) const { return FirstOf(EquipedItems, HasKey(key)); }

bool BaseChar::IsEquiped(int64_t key) const { return static_cast<bool>(GetItem(key)); }

bool BaseChar::IsEquiped(eItemType type, int slot) const { return static_cast<bool>(GetItem(type, slot)); }

bool BaseChar::IsEquipedPart(int64_t key, int weaponSlot) const {
  return static_cast<bool>(FirstOf(GetParts(weaponSlot), HasKey(key)));
}

bool BaseChar::IsEquipedPart(eItemSubType subType, int weaponSlot) const {
  return static_cast<bool>(FirstOf(GetParts(weaponSlot), [&](const auto& part) { return part->SubType() == subType; }));
}

bool BaseChar::TryGetItemResource(eItemType type, int slot, std::string& resource) const {
  const Shared<ItemData> item = GetItem(type, slot);
  // The output is overwritten on failure too, so nothing is left in it from an earlier call.
  resource = item ? ITEM_INFO::GetResource(item->Data) : "";
  return static_cast<bool>(item);
}

// ---- What the equipment adds to the stats ----

template <class Visit>
void BaseChar::VisitEquipedItems(Visit&& visit) const {
  const int slot = CurWeaponSlot();
  for (const Shared<ItemData>& item : EquipedItems) {
    // Weapons and shields are held back here and visited below, so those of the other slot add
    // nothing.
    if (item->Type() != eItemType::Weapon && item->Type() != eItemType::Shield) visit(item);
  }
  // The weapon comes from MainFireData and not from the list, so it is the one loaded for firing
  // that counts.
  if (MainFireData->Item) visit(MainFireData->Item);
  for (const Shared<ItemData>& part : GetParts(slot)) visit(part);
  // As GetItem finds it: the first shield of the slot.
  for (const Shared<ItemData>& item : EquipedItems) {
    if (item->Type() == eItemType::Shield && item->Slot() == slot) {
      visit(item);
      break;
    }
  }
}

Items BaseChar::GetEquipedItems() const {
  Items items;
  items.reserve(EquipedItems.size() + GetParts(CurWeaponSlot()).size());
  VisitEquipedItems([&items](const Shared<ItemData>& item) { items.push_back(item); });
  return items;
}

// Asked every frame by each character (its fire rate, its pace, its size), so the items are visited in place.
float BaseChar::GetEquipedValue(eOptionType optionType) const {
  float sum = 0;
  VisitEquipedItems([&](const Shared<ItemData>& item) {
    // A worn-out item stays equipped but adds nothing: bonuses of 0.1 and 0.2, the second from a
    // worn-out item, sum to 0.1.
    if (!IsWornOut(*item)) sum += ITEM_INFO::GetValue<float>(item->Data, optionType, item->Quality());
  });
  return sum;
}

std::vector<OptionData> BaseChar::GetEquipedOptionDatas() const {
  std::vector<OptionData> options;
  for (const Shared<ItemData>& item : GetEquipedItems()) {
    if (IsWornOut(*item)) continue;
    for (const OptionData& option : ITEM_INFO::GetOptions(item->Data, item->Quality())) options.push_back(option);
  }
  return options;
}

float BaseChar::GetBulletValue(eOptionType optionType) const {
  return ITEM_INFO::GetValue<float>(LoadedBullet(*MainFireData), optionType, 0);
}

std::vector<OptionData> BaseChar::GetBulletOptions() const {
  return ITEM_INFO::GetOptions(LoadedBullet(*MainFireData), 0);
}

bool BaseChar::IsDurabilityPenalty(eItemType type) const {
  // Only a weapon is looked up in the slot in hand; any other type is looked up in slot 0.
  const Shared<ItemData> item = GetItem(type, type == eItemType::Weapon ? CurWeaponSlot() : 0);
  return item && IsWornOut(*item);
}
