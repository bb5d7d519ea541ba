/*
 * Turns the item slots of a table row into a cost map, and measures such a cost against what the
 * player owns.
 */
#include "data/items/ItemCounts.h"

#include <limits>

#include "data/items/ItemInfo.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

ItemCounts CountItems(std::initializer_list<ItemSlot> slots) {
  ItemCounts counts;
  for (const ItemSlot& slot : slots) {
    if (ITEM_INFO::Valid(slot.ItemID)) counts[slot.ItemID] = slot.Count;
  }
  return counts;
}

int TimesAffordable(const ItemCounts& cost) {
  int times = std::numeric_limits<int>::max();
  for (const auto& [itemID, needed] : cost) {
    // A needed count of 0 gives 0 times instead of dividing by zero. Holding 7 where 3 are needed
    // pays twice.
    times = std::min(times, needed == 0 ? 0 : USER::Inventory()->GetTotalCount(itemID, eStorageType::All) / needed);
  }
  return times;
}
