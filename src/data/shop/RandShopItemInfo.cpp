/*
 * Binds the offers of random groups and draws one of a group by weight.
 */
#include "data/shop/RandShopItemInfo.h"

#include "data/WeightedDraw.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, RandShopItemInfo) {
  COLUMNS(Index);
  COLUMNS(RandShopItemID, Probability).Required().Positive();
  COLUMNS(ShopItemID).Row("ShopItemInfo").Required();
}

std::string RAND_SHOP_ITEM_INFO::GetItemID(std::string_view id, float max) {
  // With weights 30 and 20 and a `max` of 100, half of the draws give an empty id.
  const Row offer = DrawByProbability(Where(&RandShopItemInfo::RandShopItemID, id), 1, max);
  return offer ? offer->ShopItemID : std::string();
}
