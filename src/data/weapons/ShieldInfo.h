#pragma once

#include "data/TableAccessor.h"

// The box with which a carried shield stops shots.
struct ShieldInfo {
  std::string ItemID;
  Vec2 Size;
  Vec2 Center;  // x is mirrored at use
};

using ShieldInfoTable = DataParser<std::string, ShieldInfo>;

struct SHIELD_INFO : TableAccessor<ShieldInfoTable> {};
