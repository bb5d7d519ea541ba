/*
 * Stores an item as a base row plus optional rows for owner, durability, weapon, count and
 * quality, all sharing one key. The saved lists hold the rows, the Dic maps find them by key, and
 * DicData, Datas and Bullets hold the joined views that searches and counts go through. New items
 * pass through MakeItem, which writes the rows, and AddDic, which builds the view; DelItem removes
 * both. After a load, Init has to rebuild maps and views before the other methods can find
 * anything. Adding, spending, moving and deleting announce themselves through UpdateEvent.
 */
#include "player/inventory/UserInventory.h"

#include "combat/PlayData.h"
#include "data/weapons/WeaponInfo.h"
#include "player/GameUtil.Items.h"

namespace {

template <class Row>
using Rows = std::vector<Shared<Row>>;
// Points to the same row objects as the list, so a value changed through one is seen through the
// other; only adding and deleting must touch both.
template <class Row>
using RowIndex = std::unordered_map<int64_t, Shared<Row>>;

template <class Row>
Shared<Row> RowOf(const RowIndex<Row>& index, int64_t key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

// Of two rows under one key, the first counts.
template <class Row>
void FillIndex(const Rows<Row>& rows, RowIndex<Row>& index) {
  for (const Shared<Row>& row : rows) index.emplace(row->Key, row);
}

template <class Row, class... Args>
Shared<Row> AddRow(Rows<Row>& rows, RowIndex<Row>& index, Args&&... args) {
  // The list is not checked for the key, so it must be new: MakeItem draws a fresh one, and
  // AddOwnerChar and AddOwnerItem test for it first.
  const Shared<Row> row = MakeShared<Row>(std::forward<Args>(args)...);
  rows.push_back(row);
  return index[row->Key] = row;
}

template <class Row>
void DelRow(Rows<Row>& rows, RowIndex<Row>& index, int64_t key) {
  // The index is asked first, so an item without such a row costs no pass through the list. The
  // pass also removes a duplicate that FillIndex left out of the index.
  if (index.erase(key) > 0) std::erase_if(rows, [key](const Shared<Row>& row) { return row->Key == key; });
}

template <class Row, class Owner>
UserInventory::Keys KeysOwnedBy(const Rows<Row>& rows, const Owner& owner) {
  UserInventory::Keys keys;
  for (const Shared<Row>& row : rows) {
    if (row->Value == owner) keys.push_back(row->Key);
  }
  return keys;
}

template <class Test>
Shared<UserItemData> First(const UserItems& items, Test test) {
  for (const Shared<UserItemData>& item : items) {
    if (test(*item)) return item;
  }
  return {};
}

template <class Test>
UserItems Where(const UserItems& items, Test test) {
  UserItems found;
  for (const Shared<UserItemData>& item : items) {
    if (test(*item)) found.push_back(item);
  }
  return found;
}

int TotalCount(const UserItems& items) {
  int total = 0;
  for (const Shared<UserItemData>& item : items) total += item->Count();
  return total;
}

bool LiesIn(const UserItemData& item, eStorageType storageType) {
  // Whatever is neither All nor Storage means carried: for Inventory the right side is false, so
  // only items with IsStorage false match.
  return storageType == eStorageType::All || item.IsStorage() == (storageType == eStorageType::Storage);
}

bool IsAmmunition(const Shared<const ItemInfo>& info) {
  return ITEM_INFO::IsBullet(info) || ITEM_INFO::IsGrenade(info);
}

// Puts as many of `count` as fit on the stack, and gives the rest.
int TopUp(UserItemData& stack, int count) {
  // With room for 3 and a count of 5, adds 3 and returns 2. A negative Remain counts as no room.
  // The count itself must not be negative, since clamp needs its lower bound at or under the upper
  // one.
  const int added = std::clamp(stack.Remain(), 0, count);
  stack.SetCount(stack.Count() + added);
  return count - added;
}

}  // namespace

void UserInventory::Describe(Schema<UserInventory>& schema) {
  // LastItemKey is saved with the rows so that items made after a load do not take keys already in
  // use.
  FIELDS(Items, LastItemKey, OwnerChars, OwnerItems, Durabilitys, Weapons, Counts, Qualitys);
}

void UserInventory::Init() {
  FillIndex(Items, DicItem);
  FillIndex(OwnerChars, DicOwnerChar);
  FillIndex(OwnerItems, DicOwnerItem);
  FillIndex(Durabilitys, DicDurability);
  FillIndex(Weapons, DicWeapon);
  FillIndex(Counts, DicCount);
  FillIndex(Qualitys, DicQuality);
  // Comes last because AddDic finds an item's other rows through the maps filled above. Loaded
  // items are not checked for overflow.
  for (const Shared<UserItem>& item : Items) AddDic(item, false);
}

Shared<UserItemData> UserInventory::AddDic(const Shared<UserItem>& item, bool checkOverflow) {
  const int64_t key = item->Key;
  // An item whose id is not valid keeps its rows but gets no view, so searches and counts do not
  // see it.
  if (DicData.contains(key) || !ITEM_INFO::Valid(item->ID)) return {};

  const auto view = MakeShared<UserItemData>(item);
  // Links only the rows that this kind of item can have. A link is null when the row does not
  // exist, as with the owner of an item that is not equipped.
  if (view->Type() == eItemType::TuningParts) {
    view->ItemOwnerItem = GetOwnerItem(key);
  } else if (GameUtil::IsGear(view->Type())) {
    view->ItemOwnerChar = GetOwnerChar(key);
    view->ItemDurability = GetDurability(key);
  }
  if (view->Type() == eItemType::Weapon) view->ItemWeapon = GetWeapon(key);
  if (view->Data->IsStack) view->ItemCount = GetCount(key);
  if (ITEM_INFO::UseQuality(view->Data)) view->ItemQuality = GetQuality(key);

  DicData[key] = view;
  Datas.push_back(view);
  if (IsAmmunition(view->Data)) Bullets.push_back(view);
  // The view is already in Datas and counts itself: with 20 slots, the twenty-first shown item is
  // the first to be flagged.
  if (checkOverflow) view->Overflow = view->IsShowInventory() && ShowCount() > PlayData::SquadInst()->InvenSlotMax;
  return view;
}

// Reading

Shared<UserItemData> UserInventory::GetItem(int64_t key) const { return RowOf(DicData, key); }
Shared<UserItemOwnerChar> UserInventory::GetOwnerChar(int64_t key) const { return RowOf(DicOwnerChar, key); }
Shared<UserItemOwnerItem> UserInventory::GetOwnerItem(int64_t key) const { return RowOf(DicOwnerItem, key); }
Shared<UserItemDurability> UserInventory::GetDurability(int64_t key) const { return RowOf(DicDurability, key); }
Shared<UserItemWeapon> UserInventory::GetWeapon(int64_t key) const { return RowOf(DicWeapon, key); }
Shared<UserItemCount> UserInventory::GetCount(int64_t key) const { return RowOf(DicCount, key); }
Shared<UserItemQuality> UserInventory::GetQuality(int64_t key) const { return RowOf(DicQuality, key); }

int UserInventory::ShowCount() const {
  return static_cast<int>(
      std::count_if(Datas.begin(), Datas.end(), [](auto& item) { return item->IsShowInventory(); }));
}

int UserInventory::ShowStorageCount() const {
  return static_cast<int>(std::count_if(Datas.begin(), Datas.end(), [](auto& item) { return item->IsShowStorage(); }));
}

// A text owner is a character and is sought in OwnerChars; a number is the key of another item and
// is sought in OwnerItems.
UserInventory::Keys UserInventory::GetParts(const std::string& owner) const { return KeysOwnedBy(OwnerChars, owner); }

UserInventory::Keys UserInventory::GetParts(int64_t owner) const { return KeysOwnedBy(OwnerItems, owner); }

UserItems UserInventory::GetItems(const Keys& keys) const {
  UserItems items;
  for (const int64_t key : keys) {
    if (const Shared<UserItemData> item = GetItem(key)) items.push_back(item);
  }
  return items;
}

UserItems UserInventory::GetEquipedAll(const std::string& owner) const {
  const UserItems worn = GetItems(owner);
  // A second list takes the additions, because appending to the one being walked could invalidate
  // the loop's iterators.
  UserItems all = worn;
  for (const Shared<UserItemData>& item : worn) {
    if (item->Type() != eItemType::Weapon) continue;
    for (const Shared<UserItemData>& part : GetItems(item->Key())) all.push_back(part);
  }
  return all;
}

Shared<UserItemData> UserInventory::GetItem(const Keys& keys, eItemSubType subType) const {
  return First(GetItems(keys), [&](auto& item) { return item.SubType() == subType; });
}

std::vector<std::string> UserInventory::GetItemIDs(const Keys& keys) const {
  std::vector<std::string> ids;
  for (const Shared<UserItemData>& item : GetItems(keys)) ids.push_back(item->ID);
  return ids;
}

Shared<UserItemData> UserInventory::GetWeapon(const std::string& owner, int slot) const {
  return First(GetItems(owner), [&](auto& item) { return item.Type() == eItemType::Weapon && item.Slot() == slot; });
}

Shared<UserItemData> UserInventory::GetPart(const std::string& owner, eItemSubType subType) const {
  return GetItem(GetParts(owner), subType);
}

Shared<UserItemData> UserInventory::GetPart(int64_t owner, eItemSubType subType) const {
  return GetItem(GetParts(owner), subType);
}

Shared<UserItemData> UserInventory::GetPart(int64_t owner, eTuningPartSlot partSlot) const {
  // Compares mounting slots and not sub-types, so a part of another sub-type is found too when
  // GetSlot puts it in the same slot.
  return First(GetItems(owner), [&](auto& part) { return GameUtil::GetSlot(part.SubType()) == partSlot; });
}

Shared<UserItemData> UserInventory::GetParent(int64_t key) const {
  const Shared<UserItemOwnerItem> owner = GetOwnerItem(key);
  return owner ? GetItem(owner->Value) : nullptr;
}

UserItems UserInventory::FindAll(const std::string& itemID, int quality, eStorageType storageType) const {
  return Where(Datas,
               [&](auto& item) { return item.ID == itemID && item.Quality() == quality && LiesIn(item, storageType); });
}

Shared<UserItemData> UserInventory::Find(const std::string& itemID, int quality, bool isStorage) const {
  return First(Datas, [&](auto& item) {
    return item.ID == itemID && item.Quality() == quality && item.IsStorage() == isStorage;
  });
}

int UserInventory::GetTotalCount(const std::string& itemID, eStorageType storageType) const {
  return TotalCount(Where(Datas, [&](auto& item) { return item.ID == itemID && LiesIn(item, storageType); }));
}

int UserInventory::GetTotalCount(const std::string& itemID, int quality) const {
  return TotalCount(FindAll(itemID, quality, eStorageType::Inventory));
}

Shared<UserItemData> UserInventory::GetBullet(const std::string& itemID, bool isStorage) const {
  return First(Bullets, [&](auto& item) { return item.ID == itemID && item.IsStorage() == isStorage; });
}

int UserInventory::GetTotalBullet(const std::string& itemID, bool isStorage) const {
  // Reads one stack only, which is enough because AddItem and MoveBullet keep adding to the first
  // stack on each side.
  const Shared<UserItemData> stack = GetBullet(itemID, isStorage);
  return stack ? stack->Count() : 0;
}

int UserInventory::GetRemainStack(const std::string& itemID, int quality) const {
  int room = 0;
  for (const Shared<UserItemData>& stack : FindAll(itemID, quality, eStorageType::Inventory)) room += stack->Remain();
  return room;
}

bool UserInventory::Confirm(const ItemCounts& needs, eStorageType storageType) const {
  return std::all_of(needs.begin(), needs.end(),
                     [&](const auto& need) { return GetTotalCount(need.first, storageType) >= need.second; });
}

// Adding and deleting

UserItems UserInventory::AddItem(std::string itemID, int count, int quality) {
  const Shared<const ItemInfo> info = ITEM_INFO::Get(itemID);
  if (!info || count <= 0) return {};
  // Ammunition is tested before IsStack, so that it goes to its single stack without a size limit
  // even when its row is also marked as a stack.
  UserItems items = IsAmmunition(info) ? AddItem_Bullet(*info, count, false)
                    : info->IsStack    ? AddItem_Stack(*info, count, quality)
                                       : AddItem_Defalt(*info, count, quality);
  UpdateEvent(itemID);
  return items;
}

Shared<UserItemData> UserInventory::AddItem(std::string itemID, int quality) {
  const UserItems items = AddItem(std::move(itemID), 1, quality);
  return items.empty() ? nullptr : items.front();
}

UserItems UserInventory::AddItem_Bullet(const ItemInfo& info, int count, bool create) {
  const Shared<UserItemData> stack = create ? nullptr : GetBullet(info.ItemID, false);
  if (!stack) return {MakeItem(info, count, 0)};
  stack->SetCount(stack->Count() + count);
  return {stack};
}

UserItems UserInventory::AddItem_Stack(const ItemInfo& info, int count, int quality) {
  UserItems stacks;
  const UserItems carried = FindAll(info.ItemID, quality, eStorageType::Inventory);
  // Only one old stack is topped up, even when several have room.
  if (const Shared<UserItemData> open = First(carried, [](auto& stack) { return stack.Remain() > 0; })) {
    count = TopUp(*open, count);
    stacks.push_back(open);
  }
  // With StackMax 10, 25 pieces and an open stack of 8, 2 go on it and the other 23 become 10, 10
  // and 3. The floor of 1 keeps the loop moving when StackMax is 0.
  for (const int full = std::max(info.StackMax, 1); count > 0; count -= full) {
    stacks.push_back(MakeItem(info, std::min(count, full), quality));
  }
  return stacks;
}

UserItems UserInventory::AddItem_Defalt(const ItemInfo& info, int count, int quality) {
  UserItems items;
  for (int i = 0; i < count; ++i) items.push_back(MakeItem(info, 1, quality));
  return items;
}

Shared<UserItemData> UserInventory::MakeItem(const ItemInfo& info, int count, int quality) {
  const int64_t key = LastItemKey++;
  const Shared<UserItem> item = AddRow(Items, DicItem, info.ItemID, key);
  if (info.Durability > 0) AddRow(Durabilitys, DicDurability, key, static_cast<float>(info.Durability));
  if (info.ItemType == eItemType::Weapon) {
    const Shared<const WeaponInfo> weapon = WEAPON_INFO::Get(info.ItemID);
    AddRow(Weapons, DicWeapon, key, weapon ? weapon->Magazine : 0);
  }
  if (info.IsStack) AddRow(Counts, DicCount, key, count);
  if (quality > 0 && ITEM_INFO::UseQuality(info.ItemID)) AddRow(Qualitys, DicQuality, key, quality);
  // The rows must exist by now, since AddDic links them while it builds the view.
  return AddDic(item, true);
}

void UserInventory::DelItem(int64_t key) {
  // Taken before DicData lets go of it: the view is still needed to clear Datas and Bullets and to
  // name the item in the event.
  const Shared<UserItemData> view = GetItem(key);
  DicData.erase(key);
  DelRow(Items, DicItem, key);
  DelOwner(key);
  DelDurability(key);
  DelWeapon(key);
  DelCount(key);
  DelQuality(key);
  if (!view) return;
  std::erase(Datas, view);
  std::erase(Bullets, view);
  UpdateEvent(view->ID);
}

void UserInventory::DelItem(int64_t key, int count) {
  const Shared<UserItemData> item = GetItem(key);
  // Asking for more than is held does nothing: from a stack of 5, taking 7 is refused, 5 deletes
  // the item and 2 leaves 3.
  if (!item || count > item->Count()) return;
  count == item->Count() ? DelItem(key) : item->SetCount(item->Count() - count);
}

void UserInventory::DelOwner(int64_t key) {
  DelRow(OwnerChars, DicOwnerChar, key);
  DelRow(OwnerItems, DicOwnerItem, key);
}

void UserInventory::DelDurability(int64_t key) { DelRow(Durabilitys, DicDurability, key); }
void UserInventory::DelWeapon(int64_t key) { DelRow(Weapons, DicWeapon, key); }
void UserInventory::DelCount(int64_t key) { DelRow(Counts, DicCount, key); }
void UserInventory::DelQuality(int64_t key) { DelRow(Qualitys, DicQuality, key); }

Shared<UserItemOwnerChar> UserInventory::AddOwnerChar(int64_t key) {
  // Null when the item already has an owner row, so Equip has to call Unequip before this.
  return DicOwnerChar.contains(key) ? nullptr : AddRow(OwnerChars, DicOwnerChar, key);
}

Shared<UserItemOwnerItem> UserInventory::AddOwnerItem(int64_t key) {
  return DicOwnerItem.contains(key) ? nullptr : AddRow(OwnerItems, DicOwnerItem, key);
}

// Equipping

Shared<UserItemData> UserInventory::Equip(int64_t key, std::string owner, int slot) {
  const Shared<UserItemData> item = GetItem(key);
  if (!item) return {};
  // Frees the item first and the target place second. If the item was already in that place, the
  // second step finds it empty. Weapons are displaced by slot, other gear by sub-type.
  Unequip(item);
  item->Type() == eItemType::Weapon ? UnequipWeapon(owner, slot) : Unequip(owner, item->SubType());
  item->SetOwner(AddOwnerChar(key));
  item->Equip(owner, slot);
  return item;
}

Shared<UserItemData> UserInventory::Equip(int64_t key, int64_t owner) {
  const Shared<UserItemData> part = GetItem(key);
  if (!part) return {};
  Unequip(part);
  Unequip(owner, part->SubType());
  part->SetOwner(AddOwnerItem(key));
  part->Equip(owner);
  return part;
}

void UserInventory::UnequipWeapon(const std::string& owner, int slot) { Unequip(GetWeapon(owner, slot)); }

void UserInventory::Unequip(const std::string& owner, eItemSubType subType) { Unequip(GetPart(owner, subType)); }

void UserInventory::Unequip(int64_t owner, eItemSubType subType) {
  // A tuning part pushes out whatever shares its slot, even of another sub-type.
  Unequip(GameUtil::IsTuningParts(subType) ? GetPart(owner, GameUtil::GetSlot(subType)) : GetPart(owner, subType));
}

void UserInventory::Unequip(Shared<UserItemData> item) {
  // Null is accepted, so the overloads above can pass on a lookup that found nothing.
  if (!item) return;
  item->Unequip();
  DelOwner(item->Key());
}

void UserInventory::SetBullet(int64_t key, const std::string& bulletID) {
  if (const Shared<UserItemData> weapon = GetItem(key)) weapon->SetBulletID(bulletID);
}

// Consuming

bool UserInventory::UseStack(std::string itemID, int count, int quality, eStorageType storageType) {
  UserItems stacks = FindAll(itemID, quality, storageType);
  if (TotalCount(stacks) < count) return false;
  std::stable_sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) {
    // False sorts before true, so carried stacks are used before stored ones, and smaller before
    // larger. Using 6 from carried stacks of 5 and 2 empties the 2 and leaves 1 in the other.
    return std::pair(a->IsStorage(), a->Count()) < std::pair(b->IsStorage(), b->Count());
  });

  Keys emptied;
  for (const Shared<UserItemData>& stack : stacks) {
    if (count <= 0) break;
    const int held = stack->Count(), taken = std::min(held, count);
    stack->SetCount(held - taken);
    count -= taken;
    if (taken == held) emptied.push_back(stack->Key());
  }
  // Deleting waits until all counts are settled, because each DelItem sends an event and its
  // listeners would otherwise see a half-finished use.
  for (const int64_t key : emptied) DelItem(key);
  // itemID is a copy, so it still holds even if the caller passed the ID of an item deleted above.
  UpdateEvent(itemID);
  return true;
}

bool UserInventory::UseBullet(std::string itemID, int count) {
  const Shared<UserItemData> stack = GetBullet(itemID, false);
  // A count of nothing, or less, would spend nothing or make rounds.
  if (!stack || count <= 0 || stack->Count() <= 0) return false;
  // A shortage does not fail here as it does in UseStack: 3 rounds with a count of 5 go to 0, and
  // the result is true.
  stack->SetCount(std::max(0, stack->Count() - count));
  if (stack->Count() == 0) DelItem(stack->Key());
  UpdateEvent(itemID);
  return true;
}

// Moving

bool UserInventory::MoveItem(Shared<UserItemData> item, eStorageType to, int freeSlots) {
  if (!item) return false;
  const bool toStorage = to == eStorageType::Storage;
  // A stack that is deleted, or is there already, would be merged out of nothing or into itself: it is refused. The
  // windows listening to the change event refresh whatever the outcome.
  const bool movable = GetItem(item->Key()) == item && item->IsStorage() != toStorage;
  // item is held by value, so the reference handed on stays good even when the move deletes the
  // item.
  const bool moved = movable && (IsAmmunition(item->Data) ? MoveBullet(*item, toStorage, freeSlots)
                                                          : MoveStack(*item, toStorage, freeSlots));
  UpdateEvent(item->ID);
  return moved;
}

bool UserInventory::MoveBullet(UserItemData& item, bool toStorage, int freeSlots) {
  Shared<UserItemData> target = GetBullet(item.ID, toStorage);
  if (!target) {
    if (toStorage && freeSlots <= 0) return false;
    // Opened with 0 rounds, because the transfer below adds the one round that each call moves.
    target = AddItem_Bullet(*item.Data, 0, true).front();
    target->SetIsStorage(toStorage);
  }
  target->SetCount(target->Count() + 1);
  item.SetCount(item.Count() - 1);
  if (item.Count() <= 0) DelItem(item.Key());
  return true;
}

bool UserInventory::MoveStack(UserItemData& item, bool toStorage, int freeSlots) {
  if (item.Data->IsStack) {
    const eStorageType side = toStorage ? eStorageType::Storage : eStorageType::Inventory;
    int left = item.Count();
    // What one stack cannot take is offered to the next: 8 pieces meeting room for 3 and then 2
    // leave 3.
    for (const Shared<UserItemData>& stack : FindAll(item.ID, item.Quality(), side)) left = TopUp(*stack, left);
    item.SetCount(left);
    if (left == 0) {
      DelItem(item.Key());
      return true;
    }
  }
  // The rest goes over as a stack of its own under its old key. Without a free slot it stays, and
  // the result is false even though part may already have been merged.
  if (freeSlots > 0) item.SetIsStorage(toStorage);
  return freeSlots > 0;
}

bool UserInventory::StorageToInventory(Shared<UserItemData> item, int max) {
  // The free slots are those of the receiving side: with max 20 and 18 shown, 2.
  return MoveItem(std::move(item), eStorageType::Inventory, max - ShowCount());
}

bool UserInventory::InventoryToStorage(Shared<UserItemData> item, int max) {
  return MoveItem(std::move(item), eStorageType::Storage, max - ShowStorageCount());
}
