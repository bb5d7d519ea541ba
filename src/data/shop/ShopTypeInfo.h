#pragma once

#include "data/TableAccessor.h"

// A shop: one tab of the shop window, with its purchase limit and the renewal of its stock.
struct ShopTypeInfo {
  std::string ShopTypeID;
  std::string Name;  // text key
  std::string Icon;
  std::string DECS;  // text key
  int DisplayNum = 0;
  bool IsShopBT = false;  // has a tab button
  bool IsLimit = false;
  int LimitedValue = 0;  // purchases in one period
  bool IsReset = false;
  int ResetTime = 0;        // the period, in minutes
  bool IsPayReset = false;  // the stock can be renewed early, at this price
  std::string PayItemID;
  int PayItemCount = 0;
};

using ShopTypeInfoTable = DataParser<std::string, ShopTypeInfo>;

struct SHOP_TYPE_INFO : TableAccessor<ShopTypeInfoTable> {
  using TableAccessor::Get;
  // The shops in display order; with `openUI`, only those with a tab. A template so that Get("id") cannot pick it.
  template <std::same_as<bool> Bool>
  static Rows Get(Bool openUI) {
    return SortedBy(&ShopTypeInfo::DisplayNum,
                    Where([=](const ShopTypeInfo& shop) { return !openUI || shop.IsShopBT; }));
  }
};
