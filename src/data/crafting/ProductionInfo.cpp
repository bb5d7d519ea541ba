/*
 * Lays out the workshop's recipes and selects them for a tab or for the notice of what can be made
 * now. A row serves both making and taking apart, with one set of material ids and two sets of
 * counts. Rows marked IsOnlyDisassemble are dropped from both selections.
 */
#include "data/crafting/ProductionInfo.h"

#include "foundation/tables/DefineTable.h"
#include "player/GameUtil.Camp.h"

DEFINE_TABLE(std::string, ProductionInfo) {
  COLUMNS(ProductID);
  COLUMNS(ProductTypeID).Row("ProductionTypeInfo");
  COLUMNS(DisplayOrder, IsOnlyDisassemble);
  COLUMNS(ProductItemID, ProductItemCount).Row("ItemInfo").Required().Positive();
  COLUMNS(QuailtyRandID).Row("QualityRandInfo");
  COLUMNS(ProductCondition);
  COLUMNS(Material1ItemID, Material1ItemCount, M1DisassembleCount).Row("ItemInfo");
  COLUMNS(Material2ItemID, Material2ItemCount, M2DisassembleCount).Row("ItemInfo");
  COLUMNS(Material3ItemID, Material3ItemCount, M3DisassembleCount).Row("ItemInfo");
  COLUMNS(Material4ItemID, Material4ItemCount, M4DisassembleCount).Row("ItemInfo");
  COLUMNS(Material5ItemID, Material5ItemCount, M5DisassembleCount).Row("ItemInfo");
}

PRODUCTION_INFO::Rows PRODUCTION_INFO::GetByType(std::string_view productTypeID) {
  Rows recipes = Where(&ProductionInfo::ProductTypeID, productTypeID);
  // `recipes` is a list of its own, so erasing from it leaves the table as it was.
  std::erase_if(recipes, [](const Row& row) { return row->IsOnlyDisassemble; });
  return SortedBy(&ProductionInfo::DisplayOrder, std::move(recipes));
}

// The flag changes the counts but not the ids. A row with Material1ItemCount 4 and
// M1DisassembleCount 1 takes four of that item to make and gives one back.
ItemCounts PRODUCTION_INFO::GetMaterials(const Row& row, bool isDisassemble) {
  return CountItems({{row->Material1ItemID, isDisassemble ? row->M1DisassembleCount : row->Material1ItemCount},
                     {row->Material2ItemID, isDisassemble ? row->M2DisassembleCount : row->Material2ItemCount},
                     {row->Material3ItemID, isDisassemble ? row->M3DisassembleCount : row->Material3ItemCount},
                     {row->Material4ItemID, isDisassemble ? row->M4DisassembleCount : row->Material4ItemCount},
                     {row->Material5ItemID, isDisassemble ? row->M5DisassembleCount : row->Material5ItemCount}});
}

PRODUCTION_INFO::Rows PRODUCTION_INFO::GetMakeProductList() {
  const eProductCondition workshop = GameUtil::GetProductCondition();
  // The conditions are compared by order, so the values of eProductCondition must rise with the
  // workshop's level.
  Rows recipes = Where([workshop](const ProductionInfo& recipe) {
    return recipe.ProductTypeID != "Consumables" && !recipe.IsOnlyDisassemble && recipe.ProductCondition <= workshop;
  });
  // Comes after the cheaper tests, so materials are gathered only for recipes that passed them.
  // The list stays in file order, unlike that of GetByType.
  std::erase_if(recipes, [](const Row& row) { return GetMakeCount(row) <= 0; });
  return recipes;
}
