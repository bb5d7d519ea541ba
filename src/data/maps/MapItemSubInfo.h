#pragma once

#include "data/TableAccessor.h"

// What a hazard on the ground does to whoever stands in it.
struct MapItemSubInfo {
  std::string ItemId;
  float Tick = 0;  // seconds between two hurts
  int Damage = 0;
  float SlowRate = 0;  // taken off the mobility rate
};

using MapItemSubInfoTable = DataParser<std::string, MapItemSubInfo>;

struct MAP_ITEM_SUB_INFO : TableAccessor<MapItemSubInfoTable> {};
