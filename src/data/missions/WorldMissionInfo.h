#pragma once

#include "data/TableAccessor.h"

// An entry of the plain list of world missions, which shows a name and a level and no more.
struct WorldMissionInfo {
  std::string WorldMissionID;
  std::string WorldMissionName;  // text key
  int Lv = 0;
};

using WorldMissionInfoTable = DataParser<std::string, WorldMissionInfo>;

struct WORLD_MISSION_INFO : TableAccessor<WorldMissionInfoTable> {};
