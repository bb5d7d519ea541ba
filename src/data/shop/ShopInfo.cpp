/*
 * Binds the columns of the pack and lucky draw rows, without tying any to another table or marking
 * it required.
 */
#include "data/shop/ShopInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ShopInfo) {
  COLUMNS(ProductID, ProductType, DisplayNum, ProductName, ProductDescription, ProductIcon, ProductInfo, RecommendType);
  COLUMNS(Only, LimitedType, LimitedValue, IAP_ID, PriceType, PriceValue, OnSale, GachaID, GachaCount, Gold, ManaDust);
  // The fifth item is split over two statements: its id ends this one and its number opens the
  // next.
  COLUMNS(ProductValue, CharID, Item1ID, Item1Num, Item2ID, Item2Num, Item3ID, Item3Num, Item4ID, Item4Num, Item5ID);
  COLUMNS(Item5Num, Item6ID, Item6Num, Item7ID, Item7Num, Item8ID, Item8Num, Item9ID, Item9Num, Item10ID, Item10Num);
}

DEFINE_TABLE(int, GachaInfo) { COLUMNS(Index, GachaID, GachaName, ItemID, ItemProbability, ItemNum); }
