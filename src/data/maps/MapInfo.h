#pragma once

#include "data/TableAccessor.h"

// A world map: a grid of cells, some of which hold zones.
struct MapInfo {
  std::string MapID;
  std::string MapName, MapImage;
  int MapSizeX = 0, MapSizeY = 0;  // in cells
};

using MapInfoTable = DataParser<std::string, MapInfo>;

struct MAP_INFO : TableAccessor<MapInfoTable> {};
