/*
 * Loads the ground hazards, each tied by ItemId to a MapItemInfo row.
 */
#include "data/maps/MapItemSubInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MapItemSubInfo) {
  COLUMNS(ItemId).Row("MapItemInfo");
  COLUMNS(Tick, Damage, SlowRate);
}
