/*
 * Loads the cells that zones take on the world maps, and finds one by map and zone.
 */
#include "data/maps/MapZonePosInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, MapZonePosInfo) {
  COLUMNS(Index);
  COLUMNS(MapID).Row("MapInfo").Required();
  COLUMNS(MapPosX, MapPosY);
  COLUMNS(ZoneID).Row("ZoneInfo").Required();
}

MAP_ZONE_POS_INFO::Row MAP_ZONE_POS_INFO::Get(std::string_view mapID, std::string_view zoneID) {
  // An empty id on either side means no cell, without a search.
  if (mapID.empty() || zoneID.empty()) return {};
  return First([&](const MapZonePosInfo& row) { return row.MapID == mapID && row.ZoneID == zoneID; });
}
