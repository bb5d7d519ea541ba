#pragma once

#include "data/TableAccessor.h"

// One offer of a group from which a shop draws its changing stock.
struct RandShopItemInfo {
  int Index = 0;
  std::string RandShopItemID;  // the group
  float Probability = 0;       // its weight in the group
  std::string ShopItemID;
};

using RandShopItemInfoTable = DataParser<int, RandShopItemInfo>;

struct RAND_SHOP_ITEM_INFO : TableAccessor<RandShopItemInfoTable> {
  static bool Valid(std::string_view id) { return static_cast<bool>(First(&RandShopItemInfo::RandShopItemID, id)); }
  // One draw from a group; what its weights leave of `max` draws nothing.
  static std::string GetItemID(std::string_view id, float max);
};
