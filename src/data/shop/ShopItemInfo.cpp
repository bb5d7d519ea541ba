/*
 * Binds the offers of shops and turns a row into what a shop shows and hands over: a name, a
 * count, the rewards and whether a limit is reached. The methods that take a row read it untested,
 * so it must exist. Only ConfirmLimit looks at the player's state.
 */
#include "data/shop/ShopItemInfo.h"

#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"
#include "player/UserShop.h"

DEFINE_TABLE(std::string, ShopItemInfo) {
  COLUMNS(ShopItemID);
  COLUMNS(Name).TextKey().Required();
  COLUMNS(Icon).Sprite();
  COLUMNS(IAP_ID, IAP_ID_IOS, Only, Count);
  COLUMNS(DECS).TextKey();
  COLUMNS(IsSell, IsLimited, LimitedValue, PriceType, PayItemID, PayItemCount).Row("ItemInfo");
  COLUMNS(Item1ID, Item1Quality, Item1Count, Item2ID, Item2Quality, Item2Count).Row("ItemInfo");
  COLUMNS(Item3ID, Item3Quality, Item3Count, Item4ID, Item4Quality, Item4Count).Row("ItemInfo");
  COLUMNS(Item5ID, Item5Quality, Item5Count, Item6ID, Item6Quality, Item6Count).Row("ItemInfo");
  COLUMNS(Item7ID, Item7Quality, Item7Count).Row("ItemInfo");
}

SHOP_ITEM_INFO::Rows SHOP_ITEM_INFO::GetIAPs() {
  // IAP_ID alone decides; an offer without it is left out.
  return Where([](const ShopItemInfo& offer) { return !offer.IAP_ID.empty(); });
}

std::string SHOP_ITEM_INFO::GetName(const Row& row, bool enableGradeColor) {
  std::string name = STRING::Get(row->Name);
  // The count joins the name before the decoration, which therefore receives the whole text, such
  // as "Potion x3". A count of 0 or 1 adds nothing.
  if (row->Count >= 2) name = Format("{0} x{1}", name, row->Count);
  // Slot 1 alone sets the quality and grade shown, so the item that stands for a bundle belongs
  // there.
  return ITEM_INFO::Decorate(name, row->Item1Quality, ITEM_INFO::GetItemGrade(row->Item1ID), enableGradeColor);
}

std::string SHOP_ITEM_INFO::GetCountStr(const Row& row) {
  return row->Count >= 2 ? std::to_string(row->Count) : std::string();
}

std::vector<RewardItemData> SHOP_ITEM_INFO::GetRewards(const Row& row) {
  // The arguments run id, count, quality, while the columns list the quality before the count;
  // both are numbers, so a swap would still compile.
  return RewardItemData::Collect({RewardItemData::Create(row->Item1ID, row->Item1Count, row->Item1Quality),
                                  RewardItemData::Create(row->Item2ID, row->Item2Count, row->Item2Quality),
                                  RewardItemData::Create(row->Item3ID, row->Item3Count, row->Item3Quality),
                                  RewardItemData::Create(row->Item4ID, row->Item4Count, row->Item4Quality),
                                  RewardItemData::Create(row->Item5ID, row->Item5Count, row->Item5Quality),
                                  RewardItemData::Create(row->Item6ID, row->Item6Count, row->Item6Quality),
                                  RewardItemData::Create(row->Item7ID, row->Item7Count, row->Item7Quality)});
}

bool SHOP_ITEM_INFO::ConfirmLimit(const Row& row, const std::string& shopTypeID) {
  // An offer without a limit stops here, before the purchase record is read. The record is asked
  // for this shop type and offer together.
  return row->IsLimited && USER::Shop()->IsDone(shopTypeID, row->ShopItemID);
}
