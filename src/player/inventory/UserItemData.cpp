/*
 * Reads and writes one owned item straight through its shared saved rows. The constructor needs
 * the base row; the others are attached later and may be missing, so each access tests the pointer
 * first. Equipping writes into an owner row that must already be attached.
 */
#include "player/inventory/UserItemData.h"

#include <charconv>

#include "foundation/GameType.h"

// The base class is built before the members, so the id is read before the pointer is moved away.
// The item must not be null.
UserItemData::UserItemData(Shared<UserItem> item) : ItemData(item->ID), Item(std::move(item)) {
  // Text that does not start with a number leaves Date at 0.
  std::from_chars(Item->Date.data(), Item->Date.data() + Item->Date.size(), Date);
}

int64_t UserItemData::Key() const { return Item->Key; }
std::string UserItemData::OwnerChar() const { return ItemOwnerChar ? ItemOwnerChar->Value : std::string(); }
int64_t UserItemData::OwnerItem() const { return ItemOwnerItem ? ItemOwnerItem->Value : kNoKey; }
float UserItemData::Durability() const { return ItemDurability ? ItemDurability->Value : 0; }
int UserItemData::Slot() const { return ItemWeapon ? ItemWeapon->Slot : 0; }
int UserItemData::Level() const { return ItemWeapon ? ItemWeapon->Level : 0; }
int UserItemData::Exp() const { return ItemWeapon ? ItemWeapon->Exp : 0; }
int UserItemData::Ammo() const { return ItemWeapon ? ItemWeapon->Ammo : 0; }
// An item without a count row is a single piece, so it reads as 1 rather than 0.
int UserItemData::Count() const { return ItemCount ? ItemCount->Value : 1; }
int UserItemData::Quality() const { return ItemQuality ? ItemQuality->Value : 0; }
bool UserItemData::IsStorage() const { return Item->IsStorage; }

std::string UserItemData::BulletID() const {
  return ItemWeapon && !ItemWeapon->BulletID.empty() ? ItemWeapon->BulletID : GameType::DefaultBulletID;
}

void UserItemData::SetKey(int64_t key) { Item->Key = key; }

void UserItemData::SetIsStorage(bool isStorage) { Item->IsStorage = isStorage; }

void UserItemData::SetOwnerChar(const std::string& charID) {
  if (ItemOwnerChar) ItemOwnerChar->Set(charID);
}

void UserItemData::SetOwnerItem(int64_t key) {
  if (ItemOwnerItem) ItemOwnerItem->Set(key);
}

void UserItemData::SetDurability(float durability) {
  if (ItemDurability) ItemDurability->Set(durability);
}

void UserItemData::SetSlot(int slot) {
  if (ItemWeapon) ItemWeapon->Slot = slot;
}

void UserItemData::SetLevel(int level) {
  if (ItemWeapon) ItemWeapon->Level = level;
}

void UserItemData::SetExp(int exp) {
  if (ItemWeapon) ItemWeapon->Exp = exp;
}

void UserItemData::SetAmmo(int ammo) {
  if (ItemWeapon) ItemWeapon->Ammo = ammo;
}

void UserItemData::SetBulletID(const std::string& itemID) {
  if (ItemWeapon) ItemWeapon->BulletID = itemID;
}

void UserItemData::SetCount(int count) {
  if (ItemCount) ItemCount->Set(count);
}

void UserItemData::SetQuality(int quality) {
  if (ItemQuality) ItemQuality->Set(quality);
}

bool UserItemData::IsEquiped() const {
  return (ItemOwnerChar && ItemOwnerChar->Valid()) || (ItemOwnerItem && ItemOwnerItem->Valid());
}

// Durability() also gives 0 when there is no row, so the row is tested to keep such items from
// counting as broken.
bool UserItemData::IsBroken() const { return ItemDurability && ItemDurability->Value == 0; }

void UserItemData::Equip(const std::string& owner, int slot) {
  SetOwnerChar(owner);
  SetSlot(slot);
}

void UserItemData::Equip(int64_t owner) { SetOwnerItem(owner); }

// Only the view lets go of the owner rows; their values stay as they were. The weapon row stays
// attached, so its saved slot is reset.
void UserItemData::Unequip() {
  ItemOwnerChar = nullptr;
  ItemOwnerItem = nullptr;
  SetSlot(0);
}
