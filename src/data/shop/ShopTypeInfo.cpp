/*
 * Maps the shop table onto ShopTypeInfo rows with string keys, marking which cells are text keys,
 * sprites or item references.
 */
#include "data/shop/ShopTypeInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ShopTypeInfo) {
  COLUMNS(ShopTypeID);
  COLUMNS(Name).TextKey();
  COLUMNS(Icon).Sprite();
  COLUMNS(DECS).TextKey();
  COLUMNS(DisplayNum, IsShopBT, IsLimit, LimitedValue, IsReset, ResetTime, IsPayReset);
  COLUMNS(PayItemID, PayItemCount).Row("ItemInfo");
}
