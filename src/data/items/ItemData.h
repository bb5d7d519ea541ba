#pragma once

#include "data/items/ItemInfo.h"

// One copy, or one stack, of an item. Monsters and previews carry plain ones, which always count as equipped and never
// break; the player's items (UserItemData) override the properties to keep them in the save.
class ItemData {
 public:
  static constexpr int64_t kNoKey = -1;

  explicit ItemData(std::string itemID);
  virtual ~ItemData() = default;

  // Looks up Data by ID.
  virtual void Init();

  virtual int64_t Key() const { return State.Key; }
  virtual void SetKey(int64_t key) { State.Key = key; }
  // The character that wears or wields the item.
  virtual std::string OwnerChar() const { return State.OwnerChar; }
  virtual void SetOwnerChar(const std::string& charID) { State.OwnerChar = charID; }
  // The key of the weapon on which this part is mounted.
  virtual int64_t OwnerItem() const { return State.OwnerItem; }
  virtual void SetOwnerItem(int64_t key) { State.OwnerItem = key; }
  virtual float Durability() const { return State.Durability; }
  virtual void SetDurability(float durability) { State.Durability = durability; }
  // The weapon slot on its wearer.
  virtual int Slot() const { return State.Slot; }
  virtual void SetSlot(int slot) { State.Slot = slot; }
  virtual int Level() const { return State.Level; }
  virtual void SetLevel(int level) { State.Level = level; }
  virtual int Exp() const { return State.Exp; }
  virtual void SetExp(int exp) { State.Exp = exp; }
  // Rounds in the magazine, and the item they are.
  virtual int Ammo() const { return State.Ammo; }
  virtual void SetAmmo(int ammo) { State.Ammo = ammo; }
  virtual std::string BulletID() const { return State.BulletID; }
  virtual void SetBulletID(const std::string& itemID) { State.BulletID = itemID; }
  virtual int Count() const { return State.Count; }
  virtual void SetCount(int count) { State.Count = count; }
  virtual int Quality() const { return State.Quality; }
  virtual void SetQuality(int quality) { State.Quality = quality; }
  // Lies in the base camp's storage, not in the backpack.
  virtual bool IsStorage() const { return State.IsStorage; }
  virtual void SetIsStorage(bool isStorage) { State.IsStorage = isStorage; }

  virtual bool IsEquiped() const { return true; }
  virtual bool IsBroken() const { return false; }
  virtual bool IsShowInventory() const;
  virtual bool IsShowStorage() const;
  virtual bool HasOwner() const { return !OwnerChar().empty() || OwnerItem() != kNoKey; }

  virtual void Equip(const std::string& /*owner*/, int /*slot*/) {}
  virtual void Equip(int64_t /*owner*/) {}
  virtual void Unequip() {}

  // None without a row.
  eItemType Type() const { return Data ? Data->ItemType : eItemType::None; }
  eItemSubType SubType() const { return Data ? Data->ItemSubType : eItemSubType::None; }
  bool IsMain(int curSlot) const { return Slot() == curSlot; }
  // The share of its durability that is left; 0 for an item that does not wear.
  float DurabilityRate() const;
  // The room left in this stack.
  int Remain() const;

  std::string ID;
  Shared<const ItemInfo> Data;  // empty for a saved id that no longer has a row

 private:
  struct {
    int64_t Key = kNoKey, OwnerItem = kNoKey;
    std::string OwnerChar, BulletID;
    float Durability = 0;
    int Slot = 0, Level = 0, Exp = 0, Ammo = 0, Count = 1, Quality = 0;
    bool IsStorage = false;
  } State;
};
