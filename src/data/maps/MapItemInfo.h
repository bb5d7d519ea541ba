#pragma once

#include "data/TableAccessor.h"

// How an object placed by the map files is drawn.
struct MapItemInfo {
  std::string ItemId;  // also the name of its sprite, of its skin, or of its effect's template
  eMapItemType MapItemType{};
  std::string Filter;
  bool UseFlipH = false, UseFlipV = false;
  eFixWallType FixWallType{};
  std::string SCName;       // the sprite collection
  std::string Skeleton;     // empty for a still sprite
  bool DisableLow = false;  // left out at the low graphics level
};

using MapItemInfoTable = DataParser<std::string, MapItemInfo>;

struct MAP_ITEM_INFO : TableAccessor<MapItemInfoTable> {
  static bool IsAnim(const Row& row) { return !row->Skeleton.empty(); }
  static bool IsEff(const Row& row) { return row->MapItemType == eMapItemType::Effect; }
  static bool IsDisableLow(std::string_view id);
};
