#pragma once

#include "data/items/ItemData.h"
#include "player/inventory/UserItem.h"

// The view through which the game sees one owned item. It reads and writes the item's saved rows, so a change made here
// is in the next save. Where a row is absent, reading gives the default and writing does nothing. A view stays safe to
// use after its item is deleted.
class UserItemData : public ItemData {
 public:
  explicit UserItemData(Shared<UserItem> item);

  int64_t Key() const override;
  void SetKey(int64_t key) override;
  std::string OwnerChar() const override;
  void SetOwnerChar(const std::string& charID) override;
  int64_t OwnerItem() const override;
  void SetOwnerItem(int64_t key) override;
  float Durability() const override;
  void SetDurability(float durability) override;
  int Slot() const override;
  void SetSlot(int slot) override;
  int Level() const override;
  void SetLevel(int level) override;
  int Exp() const override;
  void SetExp(int exp) override;
  int Ammo() const override;
  void SetAmmo(int ammo) override;
  std::string BulletID() const override;
  void SetBulletID(const std::string& itemID) override;
  int Count() const override;
  void SetCount(int count) override;
  int Quality() const override;
  void SetQuality(int quality) override;
  bool IsStorage() const override;
  void SetIsStorage(bool isStorage) override;

  bool IsEquiped() const override;
  bool IsBroken() const override;

  // These neither make nor delete rows: equip and unequip through the inventory.
  void Equip(const std::string& owner, int slot) override;
  void Equip(int64_t owner) override;
  void Unequip() override;

  // Attach a saved row to the view; an empty one detaches it.
  void SetOwner(Shared<UserItemOwnerChar> row) { ItemOwnerChar = std::move(row); }
  void SetOwner(Shared<UserItemOwnerItem> row) { ItemOwnerItem = std::move(row); }

  Shared<UserItem> Item;
  Shared<UserItemOwnerChar> ItemOwnerChar;
  Shared<UserItemOwnerItem> ItemOwnerItem;
  Shared<UserItemDurability> ItemDurability;
  Shared<UserItemWeapon> ItemWeapon;
  Shared<UserItemCount> ItemCount;
  Shared<UserItemQuality> ItemQuality;

  int64_t Date = 0;       // when it was obtained, in milliseconds since 1970 UTC
  bool Overflow = false;  // it came when the backpack had no slot left
};

using UserItems = std::vector<Shared<UserItemData>>;
