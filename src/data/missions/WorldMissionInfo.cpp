/*
 * Binds the columns of the world mission rows, whose key is text.
 */
#include "data/missions/WorldMissionInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, WorldMissionInfo) {
  COLUMNS(WorldMissionID);
  COLUMNS(WorldMissionName).TextKey().Required();
  COLUMNS(Lv);
}
