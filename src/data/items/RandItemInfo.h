#pragma once

#include "data/TableAccessor.h"

// One possible outcome of a loot group.
struct RandItemInfo {
  int Index = 0;
  std::string RandItemID;  // the group
  float Probability = 0;   // out of 1; what a group's rows leave over is the chance of nothing
  std::string ItemID;
  int ItemCountMin = 0, ItemCountMax = 0;  // both included
};

using RandItemInfoTable = DataParser<int, RandItemInfo>;

struct RAND_ITEM_INFO : TableAccessor<RandItemInfoTable> {
  static bool Valid(std::string_view id) { return static_cast<bool>(First(&RandItemInfo::RandItemID, id)); }
  // One draw from a group whose weights are multiplied by 1 + `bonus`; what they leave of `max` draws no row.
  static Row Get(std::string_view id, float bonus, float max);
};
