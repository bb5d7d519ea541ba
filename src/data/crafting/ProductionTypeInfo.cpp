/*
 * Lays out the workshop's tabs and lists them by DisplayOrder; equal ones stay in file order.
 */
#include "data/crafting/ProductionTypeInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ProductionTypeInfo) {
  COLUMNS(ProductTypeID, DisplayOrder);
  COLUMNS(Icon).Sprite();
  COLUMNS(Name).TextKey().Required();
}

PRODUCTION_TYPE_INFO::Rows PRODUCTION_TYPE_INFO::GetList() {
  return SortedBy(&ProductionTypeInfo::DisplayOrder, All());
}
