/*
 * Lays out the campfire's recipes and works out their order, materials and quality. Whether a dish
 * can be made rests on the material list alone, and its quality on the fire's grade alone.
 */
#include "data/crafting/CookingInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, CookingInfo) {
  COLUMNS(CookingID, DisplayOrder);
  COLUMNS(CookingItemID, CookingItemCount).Row("ItemInfo").Required().Positive();
  COLUMNS(CookingCondition, HighCondition, HighestCondition);
  COLUMNS(Material1ItemID, Material1ItemCount, Material2ItemID, Material2ItemCount, Material3ItemID, Material3ItemCount)
      .Row("ItemInfo");
}

COOKING_INFO::Rows COOKING_INFO::GetList() { return SortedBy(&CookingInfo::DisplayOrder, All()); }

ItemCounts COOKING_INFO::GetMaterials(const Row& row) {
  return CountItems({{row->Material1ItemID, row->Material1ItemCount},
                     {row->Material2ItemID, row->Material2ItemCount},
                     {row->Material3ItemID, row->Material3ItemCount}});
}

int COOKING_INFO::GetMakeCount() {
  // Counts recipes, not portions: materials for three of one dish and one of another give 2.
  return static_cast<int>(std::ranges::count_if(All(), [](const Row& row) { return GetMakeCount(row) > 0; }));
}

int COOKING_INFO::GetQuality(const Row& row, int condition) {
  // The higher threshold goes first, since a grade that reaches it normally passes the lower one
  // too. The result 0 does not tell that the dish is offered, because CookingCondition is not
  // looked at.
  if (condition >= row->HighestCondition) return 2;
  return condition >= row->HighCondition ? 1 : 0;
}
