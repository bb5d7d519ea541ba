#pragma once

#include "data/TableAccessor.h"

// The cell of a world map in which a zone is shown.
struct MapZonePosInfo {
  int Index = 0;
  std::string MapID;
  int MapPosX = 0, MapPosY = 0;
  std::string ZoneID;
};

using MapZonePosInfoTable = DataParser<int, MapZonePosInfo>;

struct MAP_ZONE_POS_INFO : TableAccessor<MapZonePosInfoTable> {
  using TableAccessor::Get;
  static Rows Get(std::string_view mapID) { return Where(&MapZonePosInfo::MapID, mapID); }
  static Row Get(std::string_view mapID, std::string_view zoneID);
};
