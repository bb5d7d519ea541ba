#pragma once

#include <unordered_map>

#include "data/items/ItemCounts.h"
#include "player/inventory/UserItemData.h"

// Everything the player owns: carried, stored in the base camp, worn, or mounted on a weapon. Only this class makes,
// stacks, moves and deletes items. It neither saves nor tells the player anything; GameUtil has the rules around it.
//
// Bullets and grenades form one stack of any size on each side. Lists of views are in the order of acquisition. A saved
// item whose id has no row any more gets no view, and is written back untouched.
class UserInventory {
 public:
  using Keys = std::vector<int64_t>;
  using UpdateEventHandler = Signal<std::string>;

  static void Describe(Schema<UserInventory>& schema);

  // Builds the indexes and views of what has been read.
  void Init();

  Shared<UserItemData> GetItem(int64_t key) const;
  Shared<UserItemOwnerChar> GetOwnerChar(int64_t key) const;
  Shared<UserItemOwnerItem> GetOwnerItem(int64_t key) const;
  Shared<UserItemDurability> GetDurability(int64_t key) const;
  Shared<UserItemWeapon> GetWeapon(int64_t key) const;
  Shared<UserItemCount> GetCount(int64_t key) const;
  Shared<UserItemQuality> GetQuality(int64_t key) const;

  // The slots in use in the backpack, and in the storage.
  int ShowCount() const;
  int ShowStorageCount() const;

  // An owner is a character, by id, or a weapon, by key.
  Keys GetParts(const std::string& owner) const;
  Keys GetParts(int64_t owner) const;
  UserItems GetItems(const Keys& keys) const;
  UserItems GetItems(const std::string& owner) const { return GetItems(GetParts(owner)); }
  UserItems GetItems(int64_t owner) const { return GetItems(GetParts(owner)); }
  // What the character wears, then the parts on its weapons.
  UserItems GetEquipedAll(const std::string& owner) const;
  Shared<UserItemData> GetItem(const Keys& keys, eItemSubType subType) const;
  std::vector<std::string> GetItemIDs(const Keys& keys) const;
  std::vector<std::string> GetItemIds(const Keys& keys) const { return GetItemIDs(keys); }
  std::vector<std::string> GetPartIDs(int64_t owner) const { return GetItemIDs(GetParts(owner)); }
  Shared<UserItemData> GetWeapon(const std::string& owner, int slot) const;
  Shared<UserItemData> GetPart(const std::string& owner, eItemSubType subType) const;
  Shared<UserItemData> GetPart(int64_t owner, eItemSubType subType) const;
  Shared<UserItemData> GetPart(int64_t owner, eTuningPartSlot partSlot) const;
  // The weapon on which the part is mounted.
  Shared<UserItemData> GetParent(int64_t key) const;

  UserItems FindAll(const std::string& itemID, int quality, eStorageType storageType) const;
  Shared<UserItemData> Find(const std::string& itemID, int quality, bool isStorage) const;
  // Of every quality.
  int GetTotalCount(const std::string& itemID, eStorageType storageType) const;
  // Carried only.
  int GetTotalCount(const std::string& itemID, int quality) const;
  // Bullets and grenades alike.
  Shared<UserItemData> GetBullet(const std::string& itemID, bool isStorage) const;
  int GetTotalBullet(const std::string& itemID, bool isStorage) const;
  // The room left in the carried stacks.
  int GetRemainStack(const std::string& itemID, int quality) const;
  // Whether all of it is there, at any quality.
  bool Confirm(const ItemCounts& needs, eStorageType storageType) const;

  // Never refuses for lack of room. Gives the stack that was topped up, if any, and then the new items; nothing for an
  // id without a row.
  UserItems AddItem(std::string itemID, int count, int quality);
  Shared<UserItemData> AddItem(std::string itemID, int quality);

  // Parts stay mounted on a deleted weapon: take them off or delete them first.
  void DelItem(int64_t key);
  // Does nothing when the stack holds fewer.
  void DelItem(int64_t key, int count);
  // A new row of that kind for the key, which the caller attaches to its view; empty when the key has one already.
  Shared<UserItemOwnerChar> AddOwnerChar(int64_t key);
  Shared<UserItemOwnerItem> AddOwnerItem(int64_t key);
  // Each removes the key's row of that kind, if it has one.
  void DelDurability(int64_t key);
  void DelWeapon(int64_t key);
  void DelCount(int64_t key);
  void DelQuality(int64_t key);

  // Each takes off whatever has that place, and gives the item; nothing for an unknown key.
  Shared<UserItemData> Equip(int64_t key, std::string owner, int slot);
  Shared<UserItemData> Equip(int64_t key, int64_t owner);
  void UnequipWeapon(const std::string& owner, int slot);
  void Unequip(const std::string& owner, eItemSubType subType);
  // Frees the tuning slot that such a part would take.
  void Unequip(int64_t owner, eItemSubType subType);
  void Unequip(Shared<UserItemData> item);
  void SetBullet(int64_t key, const std::string& bulletID);

  // All or nothing; carried stacks go before stored ones, and small ones before large.
  bool UseStack(std::string itemID, int count, int quality, eStorageType storageType);
  // Takes as many as there are; false only when there is none.
  bool UseBullet(std::string itemID, int count);

  // Bullets and grenades move one at a time. A stack first fills those on the other side, and what it has merged stays
  // there even when the rest finds no slot.
  bool MoveItem(Shared<UserItemData> item, eStorageType to, int freeSlots);
  bool StorageToInventory(Shared<UserItemData> item, int max);
  bool InventoryToStorage(Shared<UserItemData> item, int max);

  // Saved.
  std::vector<Shared<UserItem>> Items;
  int64_t LastItemKey = 0;  // the next new item's
  std::vector<Shared<UserItemOwnerChar>> OwnerChars;
  std::vector<Shared<UserItemOwnerItem>> OwnerItems;
  std::vector<Shared<UserItemDurability>> Durabilitys;
  std::vector<Shared<UserItemWeapon>> Weapons;
  std::vector<Shared<UserItemCount>> Counts;
  std::vector<Shared<UserItemQuality>> Qualitys;

  // Copy one of these before walking it to add or delete items.
  UserItems Datas;
  UserItems Bullets;  // and grenades

  // Sent with the id of an item that was added, used, moved or deleted.
  UpdateEventHandler UpdateEvent;

 private:
  template <class Row>
  using Index = std::unordered_map<int64_t, Shared<Row>>;

  UserItems AddItem_Bullet(const ItemInfo& info, int count, bool create);
  UserItems AddItem_Stack(const ItemInfo& info, int count, int quality);
  UserItems AddItem_Defalt(const ItemInfo& info, int count, int quality);
  Shared<UserItemData> MakeItem(const ItemInfo& info, int count, int quality);
  Shared<UserItemData> AddDic(const Shared<UserItem>& item, bool checkOverflow);
  void DelOwner(int64_t key);
  bool MoveBullet(UserItemData& item, bool toStorage, int freeSlots);
  bool MoveStack(UserItemData& item, bool toStorage, int freeSlots);

  Index<UserItem> DicItem;
  Index<UserItemOwnerChar> DicOwnerChar;
  Index<UserItemOwnerItem> DicOwnerItem;
  Index<UserItemDurability> DicDurability;
  Index<UserItemWeapon> DicWeapon;
  Index<UserItemCount> DicCount;
  Index<UserItemQuality> DicQuality;
  Index<UserItemData> DicData;
};
