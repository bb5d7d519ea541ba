#pragma once

#include "data/TableAccessor.h"

// A ground tile of the map files.
struct MapTileInfo {
  std::string TileID;
  std::string SC;                  // the sprite collection
  std::vector<std::string> Tiles;  // its pieces, in rows of three
};

using MapTileInfoTable = DataParser<std::string, MapTileInfo>;

struct MAP_TILE_INFO : TableAccessor<MapTileInfoTable> {
  // The collections that those tiles need, each once.
  static std::vector<std::string> GetSCList(const std::vector<std::string>& tileIDs);
};
