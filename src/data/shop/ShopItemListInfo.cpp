/*
 * Stocks a shop by walking its places in order and adding a fixed or a drawn offer for each. The
 * shelf built so far narrows each later draw, so the order of places matters.
 */
#include "data/shop/ShopItemListInfo.h"

#include "data/WeightedDraw.h"
#include "data/shop/RandShopItemInfo.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"

DEFINE_TABLE(int, ShopItemListInfo) {
  COLUMNS(Index);
  COLUMNS(ShopTypeID).Row("ShopTypeInfo").Required();
  COLUMNS(DisplayNum, MinLv);
  COLUMNS(MaxLv).Positive();
  COLUMNS(IsRandom, RandShopItemID).Row("RandShopItemInfo", "RandShopItemID");
  COLUMNS(ShopItemID).Row("ShopItemInfo");
}

std::vector<std::string> SHOP_ITEM_LIST_INFO::GetShopItemIDList(std::string_view shopTypeID) {
  const int level = USER::GetMaxCharLv();
  std::vector<std::string> shelf;
  for (const Row& place : Where(&ShopItemListInfo::ShopTypeID, shopTypeID)) {
    // Levels 5 to 10 admit both 5 and 10, but not 11.
    if (level < place->MinLv || level > place->MaxLv) continue;
    if (!place->IsRandom) {
      // A fixed offer goes in without a check for repeats.
      shelf.push_back(place->ShopItemID);
      continue;
    }
    auto offers = RAND_SHOP_ITEM_INFO::Where(&RandShopItemInfo::RandShopItemID, place->RandShopItemID);
    // Repeats leave the group before the draw, not after it, so a place is not lost to an offer
    // already on the shelf.
    std::erase_if(offers, [&](const auto& offer) { return std::ranges::count(shelf, offer->ShopItemID) > 0; });
    if (const auto offer = DrawByProbability(offers, 1, 0)) shelf.push_back(offer->ShopItemID);
  }
  return shelf;
}
