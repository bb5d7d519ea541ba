#pragma once

#include "data/items/RewardItemData.h"
#include "player/inventory/UserItemData.h"

class TeamChar;
class UIWindowItemInfo;
struct ShopItemInfo;

// The rules around the inventory: granting, room, disposal and use.
namespace GameUtil {

// Neither tests for room. The short form adds one item: its second argument is the quality.
Shared<UserItemData> AddItem(const std::string& itemID, int quality);
UserItems AddItem(const std::string& itemID, int count, int quality);
// Rebuilds the inventory window's list now, or when it is next shown.
void UpdateInventory();
// Refreshes that character in the inventory window and the battle controls.
void UpdateTeam(const std::string& charID);

void ShowItemInfo(Shared<UserItemData> item, bool rememberPrevious);
void ShowItemInfo(Shared<const ShopItemInfo> offer);
Ref<UIWindowItemInfo> ShowItemInfo(const std::string& itemID, int count, int quality, bool showButtons,
                                   bool showCompare, bool rememberPrevious);

// How many of `count` the squad has room for.
int ConfirmInventorySlot(const std::string& itemID, int count, int quality);
// Whether each reward, taken alone, would fit.
bool ConfirmInventory(const std::vector<RewardItemData>& rewards);
// Tells the player that there is no room for an item of that type.
void NoticeNotEnought(eItemType type);
// The grenades carried over the squad's maximum, as when a member whose skill raised it has left: they go to the camp's
// storage as far as it has room, and the rest are put down by the leader, the player being told. Nothing is lost.
void StowSurplusGrenades();

// Refuses, with a notice, a weapon that still carries parts.
void DestroyItem(Shared<UserItemData> item);
// Puts the item on the ground in a box, with its parts. `isLost` marks what a game over took.
void DropItem(Shared<UserItemData> item, Vec3 pos, bool isLost);
// Drops up to `count` from the carried stacks, a box for each full stack.
void DropItem(Vec3 pos, std::string itemID, int quality, int count, bool isLost);
// Grants the materials of `count` such items; `onRemove` must delete the items themselves. With `isAds` it grants only
// the advert's bonus share.
void Disassemble(Shared<const ItemInfo> data, int quality, int count, bool isAds, bool updateInventory,
                 Callback<> onRemove);

// The repair tools it takes to mend the item, or all of the items together.
int CalRepairTools(const Shared<UserItemData>& item);
int CalRepairTools(const UserItems& items);

// Uses a recovery item on a character, or says why it cannot be.
bool UseCharItem(Ref<TeamChar> t, const std::string& itemID, int quality, bool updateInventory);
// One item each. The caller passes only characters that may use one.
bool UseCharItem(const std::vector<Ref<TeamChar>>& teams, const std::string& itemID, int quality, bool updateInventory);

}  // namespace GameUtil
