/*
 * Loads the ground tiles and gathers the sprite collections that a set of them needs.
 */
#include "data/maps/MapTileInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MapTileInfo) {
  COLUMNS(TileID);
  COLUMNS(SC).Asset("collection").Required();
  COLUMNS(Tiles);
}

std::vector<std::string> MAP_TILE_INFO::GetSCList(const std::vector<std::string>& tileIDs) {
  const auto holds = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  std::vector<std::string> collections;
  // Walking the table instead of the ids gives the result in table order and passes over ids
  // without a row.
  for (const Row& row : All()) {
    if (holds(tileIDs, row->TileID) && !holds(collections, row->SC)) collections.push_back(row->SC);
  }
  return collections;
}
