#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

// Something a shop sells: up to seven items, for items, money or an advert.
struct ShopItemInfo {
  std::string ShopItemID;
  std::string Name;  // text key
  std::string Icon;
  std::string IAP_ID;  // its product id in the store
  std::string IAP_ID_IOS;
  bool Only = false;    // can be bought once
  int Count = 0;        // shown beside the name from 2 on
  std::string DECS;     // text key
  bool IsSell = false;  // otherwise shown as coming
  bool IsLimited = false;
  int LimitedValue = 0;
  ePriceType PriceType{};
  std::string PayItemID;
  int PayItemCount = 0;
  std::string Item1ID, Item2ID, Item3ID, Item4ID, Item5ID, Item6ID, Item7ID;
  int Item1Quality = 0, Item2Quality = 0, Item3Quality = 0, Item4Quality = 0, Item5Quality = 0, Item6Quality = 0,
      Item7Quality = 0;
  int Item1Count = 0, Item2Count = 0, Item3Count = 0, Item4Count = 0, Item5Count = 0, Item6Count = 0, Item7Count = 0;
};

using ShopItemInfoTable = DataParser<std::string, ShopItemInfo>;

struct SHOP_ITEM_INFO : TableAccessor<ShopItemInfoTable> {
  static Row GetByIAP(std::string_view iap) { return First(&ShopItemInfo::IAP_ID, iap); }
  // The catalogue of the store.
  static Rows GetIAPs();
  static std::string GetIAPID(const Row& row) { return row->IAP_ID; }

  // With its count, and the quality and colour of its first item.
  static std::string GetName(const Row& row, bool enableGradeColor = false);
  static std::string GetCountStr(const Row& row);
  static std::vector<RewardItemData> GetRewards(const Row& row);
  // Whether the player has bought as many as that shop allows.
  static bool ConfirmLimit(const Row& row, const std::string& shopTypeID);
};
