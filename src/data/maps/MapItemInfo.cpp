/*
 * Loads how map objects are drawn and tells which are left out at low graphics.
 */
#include "data/maps/MapItemInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MapItemInfo) {
  COLUMNS(ItemId);
  COLUMNS(MapItemType, Filter, UseFlipH, UseFlipV, FixWallType);
  COLUMNS(SCName).Asset("collection");
  COLUMNS(Skeleton).Asset("skeleton");
  COLUMNS(DisableLow);
}

bool MAP_ITEM_INFO::IsDisableLow(std::string_view id) {
  const Row row = Get(id);
  // An unknown id counts as not disabled.
  return row && row->DisableLow;
}
