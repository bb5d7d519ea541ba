/*
 * Declares the loot groups and draws one row from a group.
 */
#include "data/items/RandItemInfo.h"

#include "data/WeightedDraw.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, RandItemInfo) {
  COLUMNS(Index);
  COLUMNS(RandItemID, Probability).Required().Positive();
  COLUMNS(ItemID, ItemCountMin, ItemCountMax).Row("ItemInfo").Required().Positive();
}

RAND_ITEM_INFO::Row RAND_ITEM_INFO::Get(std::string_view id, float bonus, float max) {
  // A bonus of 0.5 multiplies by 1.5, so a probability of 0.2 counts as 0.3.
  return DrawByProbability(Where(&RandItemInfo::RandItemID, id), bonus + 1, max);
}
