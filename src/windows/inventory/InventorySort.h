#pragma once

#include "player/UserOption.h"
#include "player/inventory/UserItemData.h"

class GuiLabel;
class GuiToggle;

NAMED_ENUM(eInventoryTab, All, Gear, Etc);

// What the backpack and storage lists share: the tabs that narrow them and the two orders.
namespace InventorySort {

// The rows that `tab` lets through.
void Filter(UserItems& rows, eInventoryTab tab);
// Stable. `desending` true is oldest, or lowest order, first; an unknown order leaves the rows as they are.
void Order(UserItems& rows, eInventorySorting sorting, bool desending);
// Empty for an unknown order.
std::string Name(eInventorySorting sorting);
eInventorySorting Flip(eInventorySorting sorting);
// The rows of a list in `sorting`'s order, with `freeSlots` free slots after them. On `reload` they are the items of
// the backpack that `shown` lets through and `tab` keeps; otherwise the rows as they stand, less their free slots.
void Arrange(UserItems& rows, bool reload, bool (ItemData::*shown)() const, eInventoryTab tab,
             eInventorySorting sorting, bool desending, int freeSlots);

// The read-outs that the backpack and its overlay share: the chosen order and its direction, the used slots, and the
// rounds of each kind with the grenades.
void ShowSorting(Ref<GuiLabel> text, Ref<SceneNode> icon, eInventorySorting sorting, bool desending);
void ShowCount(Ref<GuiLabel> count);
void ShowAmmunition(const std::vector<Ref<GuiLabel>>& bulletCounts, Ref<GuiLabel> grenadeCount);
// The tab of a toggle that has just been switched on; none for one switched off or not among `tabs`.
std::optional<eInventoryTab> TabOf(const std::vector<Ref<GuiToggle>>& tabs, Ref<GuiToggle> toggle);

}  // namespace InventorySort
