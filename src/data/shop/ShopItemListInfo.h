#pragma once

#include "data/TableAccessor.h"

// One place on a shop's shelf, fixed or drawn from a group, for a range of squad levels.
struct ShopItemListInfo {
  int Index = 0;
  std::string ShopTypeID;
  int DisplayNum = 0;
  int MinLv = 0, MaxLv = 0;  // both included
  bool IsRandom = false;
  std::string RandShopItemID;
  std::string ShopItemID;
};

using ShopItemListInfoTable = DataParser<int, ShopItemListInfo>;

struct SHOP_ITEM_LIST_INFO : TableAccessor<ShopItemListInfoTable> {
  // Stocks a shop for the squad's level. A random place never repeats what is on the shelf already.
  static std::vector<std::string> GetShopItemIDList(std::string_view shopTypeID);
};
