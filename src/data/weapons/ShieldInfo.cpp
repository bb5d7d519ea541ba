/*
 * Declares the blocking box of a shield, keyed by its item.
 */
#include "data/weapons/ShieldInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ShieldInfo) {
  COLUMNS(ItemID).Row("ItemInfo");
  COLUMNS(Size, Center);
}
