/*
 * Holds two plain row types and their table aliases, with no accessor struct and so no lookups of
 * their own. Packs are keyed by text and draws by a number. Both carry a GachaID.
 */
#pragma once

#include "data/TableAccessor.h"

// The row formats of a catalogue of packs and of its lucky draws. The registry loads neither.
struct ShopInfo {
  std::string ProductID;
  eProductType ProductType{};
  int DisplayNum = 0;
  std::string ProductName, ProductDescription, ProductIcon, ProductInfo;
  eRecommendType RecommendType{};
  bool Only = false;
  eLimitedType LimitedType{};
  int LimitedValue = 0;
  std::string IAP_ID;
  ePriceType PriceType{};
  int PriceValue = 0;
  float OnSale = 0;
  std::string GachaID;
  int GachaCount = 0, Gold = 0, ManaDust = 0;
  std::string ProductValue, CharID;
  // Slots are matched by digit: Item3ID goes with Item3Num.
  std::string Item1ID, Item2ID, Item3ID, Item4ID, Item5ID, Item6ID, Item7ID, Item8ID, Item9ID, Item10ID;
  int Item1Num = 0, Item2Num = 0, Item3Num = 0, Item4Num = 0, Item5Num = 0, Item6Num = 0, Item7Num = 0, Item8Num = 0,
      Item9Num = 0, Item10Num = 0;
};

struct GachaInfo {
  // The key is this number and not GachaID, so several rows can share one GachaID.
  int Index = 0;
  std::string GachaID, GachaName, ItemID;
  float ItemProbability = 0;
  int ItemNum = 0;
};

using ShopInfoTable = DataParser<std::string, ShopInfo>;
using GachaInfoTable = DataParser<int, GachaInfo>;
