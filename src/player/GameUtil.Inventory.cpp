/*
 * Moves items into, out of and through the squad's inventory, with USER::Inventory() as the store
 * that the functions share. Additions go through AddItem, which never asks whether there is room;
 * that question belongs to ConfirmInventorySlot and has to be put beforehand. Items leave for the
 * ground as a DropItemBox handed to Throw. Disassemble joins both paths: its callback removes the
 * items, the materials are added, and new stacks without a slot are dropped. Changes reach the
 * inventory window at once if it is open, otherwise through the flag
 * UIWindowInventory::ForceUpdate.
 */
#include "player/GameUtil.Inventory.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/common/CommonInfo.h"
#include "data/crafting/ProductionInfo.h"
#include "data/texts/TextData.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "windows/inventory/UIWindowDisassemble.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "world/DropItemBox.h"

namespace {

constexpr float kDropDelay = 1;         // seconds
constexpr float kAdsBonusShare = 0.4f;  // of the materials
constexpr float kSoundRate = 0.99f;     // with more of its durability left, an item needs no repair

void Notice(std::string_view key) { NOTICE::Show(STRING::Get(key)); }

// `from` is where the throw starts; the box already got its own position from Create. A null box
// is skipped, so callers can pass Create's result straight in.
void Throw(Ref<DropItemBox> box, Vec3 from) {
  if (box) ObjectManager::Inst()->Drop(from, kDropDelay, box);
}

// Grants the materials. The new stacks among them that find no slot go to the ground.
void GrantMaterials(const ItemCounts& materials) {
  // An old stack that is merely topped up may still bear the flag from when it came.
  const int64_t firstNewKey = USER::Inventory()->LastItemKey;
  // Overflowing stacks are collected first and dropped after the loop, because DropItem deletes
  // from the same inventory that the loop is still filling.
  UserItems overflow;
  for (const auto& [itemID, count] : materials) {
    for (const Shared<UserItemData>& stack : GameUtil::AddItem(itemID, count, 0)) {
      if (stack->Overflow && stack->Key() >= firstNewKey) overflow.push_back(stack);
    }
  }
  for (const Shared<UserItemData>& stack : overflow) GameUtil::DropItem(stack, CharManager::LeaderPos(), false);
}

// Materials with a count of zero are left out, which matters for the advert's share, where
// rounding down can leave nothing of a small yield.
std::string ListMaterials(const ItemCounts& materials) {
  std::vector<std::string> lines;
  for (const auto& [itemID, count] : materials) {
    if (count > 0) lines.push_back(Format("{0} x{1}", ITEM_INFO::GetName(itemID), count));
  }
  return Strings::Join(lines, "\n");
}

bool IsRecoveryItem(const std::string& itemID) { return ITEM_INFO::GetItemType(itemID) == eItemType::Recovery; }

// The text key of why the character cannot use an item; null when it can.
const char* WhyCannotUse(const Ref<TeamChar>& t) {
  // The first reason that applies wins, so a character who fails this test and is also injured
  // gets the first text only.
  if (GameUtil::ConfirmSturn(t)) return "TXT_E_USEITEM_01";
  if (t->IsInjury() || !t->IsLive()) return "TXT_E_USEITEM_02";
  return t->IsRecovery ? "TXT_E_USEITEM_03" : nullptr;
}

// Payment for the whole group comes first, one item a head, and nobody is healed when it fails.
// The ID is taken by value, so it stays valid even if the caller passed a reference into the stack
// that is being used up.
bool UseOneEach(std::vector<Ref<TeamChar>> teams, std::string itemID, int quality, bool updateInventory) {
  if (!USER::UseStack(itemID, static_cast<int>(teams.size()), quality, eStorageType::Inventory)) return false;
  for (const Ref<TeamChar>& t : teams) t->OnHeal(ITEM_INFO::Get(itemID), quality);
  UIWindowInventory::ForceUpdate = updateInventory;
  return true;
}

}  // namespace

namespace GameUtil {

// Passes a count of 1 to the longer form and returns the first stack it reports, or null when
// nothing was added.
Shared<UserItemData> AddItem(const std::string& itemID, int quality) {
  const UserItems items = AddItem(itemID, 1, quality);
  return items.empty() ? nullptr : items.front();
}

UserItems AddItem(const std::string& itemID, int count, int quality) {
  UserItems items = USER::Inventory()->AddItem(itemID, count, quality);
  if (items.empty()) return items;
  // A reward is given whole even when the squad cannot carry it all: the grenades over the maximum go where those
  // over a lowered maximum go, and the player is told.
  if (itemID == GameType::GrenadeID) StowSurplusGrenades();
  UpdateInventory();
  return items;
}

// An open window is rebuilt on the spot. A closed one only gets the flag, so several changes in a
// row cost a single rebuild later.
void UpdateInventory() {
  if (UIWindowManager::IsShow<UIWindowInventory>()) {
    UIWindowManager::Find<UIWindowInventory>()->UpdateItemList(true);
  } else {
    UIWindowInventory::ForceUpdate = true;
  }
}

// The two views are tested separately, since either can be absent while the other is showing.
void UpdateTeam(const std::string& charID) {
  if (UIWindowManager::IsShow<UIWindowInventory>()) UIWindowManager::Find<UIWindowInventory>()->UpdateTeam(charID);
  if (UIWindowControl::This) UIWindowControl::This->UpdateTeam(charID);
}

void ShowItemInfo(Shared<UserItemData> item, bool rememberPrevious) {
  if (const auto window = UIWindowManager::Find<UIWindowItemInfo>()) window->Show(std::move(item), rememberPrevious);
}

void ShowItemInfo(Shared<const ShopItemInfo> offer) {
  if (const auto window = UIWindowManager::Find<UIWindowItemInfo>()) window->Show(std::move(offer));
}

Ref<UIWindowItemInfo> ShowItemInfo(const std::string& itemID, int count, int quality, bool showButtons,
                                   bool showCompare, bool rememberPrevious) {
  const auto window = UIWindowManager::Find<UIWindowItemInfo>();
  if (window) window->Show(itemID, count, quality, showButtons, showCompare, rememberPrevious);
  return window;
}

// An unknown ID has room for none, and bullets are never limited here. Grenades count against the
// squad's own maximum instead of slots, and an unstackable item takes a slot apiece.
int ConfirmInventorySlot(const std::string& itemID, int count, int quality) {
  const Shared<const ItemInfo> info = ITEM_INFO::Get(itemID);
  if (!info) return 0;
  if (info->ItemSubType == eItemSubType::Bullet) return count;
  const auto squad = PlayData::SquadInst();
  if (info->ItemSubType == eItemSubType::Grenade) return std::min(count, squad->GrenadeRemain());
  if (!info->IsStack) return std::min(count, squad->InvenSlotRemain());
  // Room is what the existing stacks of this quality can still take plus the free slots filled to
  // the top. With 12 left in stacks, 2 free slots and a StackMax of 30, that is 12 + 60 = 72, so a
  // request for 100 gives 72.
  return std::min(count,
                  USER::Inventory()->GetRemainStack(itemID, quality) + squad->InvenSlotRemain() * info->StackMax);
}

// The rewards do not compete with one another here: with one free slot, two different unstackable
// items both pass. An empty list passes too.
bool ConfirmInventory(const std::vector<RewardItemData>& rewards) {
  return std::all_of(rewards.begin(), rewards.end(), [](const RewardItemData& reward) {
    return ConfirmInventorySlot(reward.ID, reward.Count, reward.Quality) >= reward.Count;
  });
}

void NoticeNotEnought(eItemType type) {
  Notice(type == eItemType::Grenade ? "TXT_LACK_GRENADE_SLOT" : "TXT_LACK_INVENTORY");
}

// With 8 grenades carried and a maximum of 5, the surplus is 3. If storage takes 2 of them, the
// last one is put in a box beside the leader.
void StowSurplusGrenades() {
  const auto squad = PlayData::SquadInst();
  int surplus = squad->GrenadeCur() - squad->GrenadeMax;
  if (surplus <= 0) return;
  const Shared<UserInventory> inventory = USER::Inventory();
  // They move one at a time; the storage's stack takes a slot only when there is none yet.
  int stored = 0;
  for (; stored < surplus; ++stored) {
    // The carried stack is looked up afresh on each pass because the previous move has changed it.
    // The loop ends early once none is left or the storage refuses.
    const Shared<UserItemData> carried = inventory->GetBullet(GameType::GrenadeID, false);
    if (!carried || !inventory->InventoryToStorage(carried, StorageSlotMax())) break;
  }
  if (stored > 0) {
    NOTICE::Show(STRING::GetFormat("TXT_GRENADES_TO_STORAGE", stored));
    surplus -= stored;
  }
  // The grenades leave the inventory before the box is made, and no box is made if that fails, so
  // they cannot exist in both places.
  if (surplus > 0 && inventory->UseBullet(GameType::GrenadeID, surplus)) {
    const Vec3 by = CharManager::LeaderPos();
    Throw(DropItemBox::Create(by.x, by.y, GameType::GrenadeID, surplus, 0), by);
    NOTICE::Show(STRING::GetFormat("TXT_GRENADES_PUT_DOWN", surplus), 0, 1);
  }
}

void DestroyItem(Shared<UserItemData> item) {
  if (!item) return;
  // GetItems with the weapon's key finds the parts mounted on it. Deleting the weapon alone would
  // leave them pointing to an owner that is gone.
  if (!USER::Inventory()->GetItems(item->Key()).empty()) return Notice("TXT_E_DESTROYITEM_01");
  USER::Inventory()->DelItem(item->Key());
}

void DropItem(Shared<UserItemData> item, Vec3 pos, bool isLost) {
  const Shared<UserInventory> inventory = USER::Inventory();
  // A view outlives its item, and dropping that again would make a second one.
  if (!item || inventory->GetItem(item->Key()) != item) return;
  const std::string bulletID = item->Type() == eItemType::Weapon ? item->BulletID() : "";
  // The box takes its copy of the count, wear, ammunition and part IDs here, while the item and
  // its parts are still in the inventory. Deleting them first would lose the parts from the box.
  Throw(DropItemBox::Create(pos.x, pos.y, item->ID, item->Count(), item->Quality(), isLost, item->Durability(),
                            item->Ammo(), bulletID, inventory->GetPartIDs(item->Key())),
        pos);
  for (const Shared<UserItemData>& part : inventory->GetItems(item->Key())) inventory->DelItem(part->Key());
  inventory->DelItem(item->Key());
}

void DropItem(Vec3 pos, std::string itemID, int quality, int count, bool isLost) {
  const Shared<UserInventory> inventory = USER::Inventory();
  // The request is cut to what the inventory reports for this quality, and zero or less drops
  // nothing.
  count = std::min(count, inventory->GetTotalCount(itemID, quality));
  if (count <= 0) return;
  inventory->UseStack(itemID, count, quality, eStorageType::Inventory);
  // For a count of 70 and a StackMax of 30 the boxes hold 30, 30 and 10. The lower bound of 1
  // keeps the loop moving forward when StackMax is zero.
  for (const int full = std::max(ITEM_INFO::Get(itemID)->StackMax, 1); count > 0; count -= full) {
    Throw(DropItemBox::Create(pos.x, pos.y, itemID, std::min(count, full), quality, isLost), CharManager::LeaderPos());
  }
}

void Disassemble(Shared<const ItemInfo> data, int quality, int count, bool isAds, bool updateInventory,
                 Callback<> onRemove) {
  // Without a recipe the function returns before onRemove, so an item that yields nothing is not
  // taken away.
  const auto recipe = data && data->IsDisassemble ? PRODUCTION_INFO::GetDisassemble(data->ItemID) : nullptr;
  if (!recipe) return;
  // The items go before their materials come, so that the slots they held are free for the new
  // stacks.
  onRemove();

  ItemCounts materials = PRODUCTION_INFO::GetMaterials(recipe, true);
  for (auto& [itemID, yield] : materials) {
    yield *= count;
    // The share is taken from the total for all the items and rounded down. A yield of 3 for 2
    // items is 6, and 6 * 0.4 = 2.4 gives 2.
    if (isAds) yield = Math::FloorToInt(static_cast<float>(yield) * kAdsBonusShare);
  }
  GrantMaterials(materials);
  if (updateInventory) UpdateInventory();

  if (isAds) {
    Notice("TXT_COMPLETE_DISASSEMBLE_ADS");
    NOTICE::Show(ListMaterials(materials), 0.5f, 1);
  } else {
    if (const auto window = UIWindowManager::Find<UIWindowDisassemble>()) {
      window->Show(data, quality, count, materials, false);
    }
    NOTICE::Show(STRING::Get("TXT_COMPLETE_DISASSEMBLE"), 0, 1, 2);
  }
  SoundManager::PlaySound("S_UI_BT_DISASSEMBLE");
  MissionManager::Inst()->RecordMissionCount(eMissionType::Disassemble);
  USER::SAVE(true);
}

int CalRepairTools(const Shared<UserItemData>& item) { return CalRepairTools(UserItems{item}); }

// The missing durability is summed before rounding up, so a batch can need fewer tools than its
// items one by one. With a RepairValue of 50, two items that each miss 20 need 1 tool together but
// 2 apart. A RepairValue of zero or less gives 0 instead of a division by zero.
int CalRepairTools(const UserItems& items) {
  float missing = 0;
  for (const Shared<UserItemData>& item : items) {
    // An item with 99.5 of 100 left is passed over, while one with 98 adds its 2 points.
    if (item->DurabilityRate() <= kSoundRate)
      missing += static_cast<float>(item->Data->Durability) - item->Durability();
  }
  const float repairValue = COMMON_INFO::GetValue<float>("RepairValue");
  return repairValue > 0 ? Math::CeilToInt(missing / repairValue) : 0;
}

bool UseCharItem(Ref<TeamChar> t, const std::string& itemID, int quality, bool updateInventory) {
  if (!t || !IsRecoveryItem(itemID)) return false;
  if (const char* why = WhyCannotUse(t)) {
    Notice(why);
    return false;
  }
  // The single character goes through the same path as a group, so one item is paid for and one
  // heal follows.
  return UseOneEach({t}, itemID, quality, updateInventory);
}

bool UseCharItem(const std::vector<Ref<TeamChar>>& teams, const std::string& itemID, int quality,
                 bool updateInventory) {
  if (teams.empty() || !IsRecoveryItem(itemID)) return false;
  // The characters are not tested here as the single form does, so an unfit one in the list would
  // still cost an item.
  const bool used = UseOneEach(teams, itemID, quality, updateInventory);
  if (!used) Notice("TXT_E_SQUAD_USEITEM_04");
  return used;
}

}  // namespace GameUtil
