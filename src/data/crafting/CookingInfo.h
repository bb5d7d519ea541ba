#pragma once

#include "data/TableAccessor.h"
#include "data/items/ItemCounts.h"

// A recipe of the campfire. A better fire cooks a better dish; chance plays no part.
struct CookingInfo {
  std::string CookingID;
  int DisplayOrder = 0;
  std::string CookingItemID;
  int CookingItemCount = 0;
  // The fire's grade from which the dish is offered, is of quality 1, and is of quality 2.
  int CookingCondition = 0, HighCondition = 0, HighestCondition = 0;
  std::string Material1ItemID, Material2ItemID, Material3ItemID;
  int Material1ItemCount = 0, Material2ItemCount = 0, Material3ItemCount = 0;
};

using CookingInfoTable = DataParser<std::string, CookingInfo>;

struct COOKING_INFO : TableAccessor<CookingInfoTable> {
  static Rows GetList();  // in display order
  static ItemCounts GetMaterials(const Row& row);
  static int GetMakeCount(const Row& row) { return TimesAffordable(GetMaterials(row)); }
  // The number of dishes for which the player has the materials, whatever the fire's grade.
  static int GetMakeCount();
  static int GetQuality(const Row& row, int condition);
};
