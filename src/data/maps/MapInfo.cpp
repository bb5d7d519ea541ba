/*
 * Loads the world maps, keyed by MapID, with both sizes declared positive.
 */
#include "data/maps/MapInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MapInfo) {
  COLUMNS(MapID);
  COLUMNS(MapName, MapImage);
  COLUMNS(MapSizeX, MapSizeY).Positive();
}
