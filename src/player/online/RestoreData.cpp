/*
 * Grants the purchases listed in the player's cloud node, in the order read, delete, grant. Each
 * step runs in the callback of the one before, and the list is parsed before its deletion is
 * requested.
 */
#include "player/online/RestoreData.h"

#include "data/shop/ShopItemInfo.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "player/online/CloudManager.h"

namespace {

constexpr std::string_view kRoot = "userRestores";

std::optional<RestoreData> Parse(const std::string& snapshot) {
  try {
    const Json json = Json::Parse(snapshot);
    RestoreData list;
    FromJson(list.Datas, json.Require("Datas"));
    return list;
  } catch (const JsonError& error) {
    Log::Warning("The list of purchases to restore is unreadable ({0}), and is deleted: {1}", error.what(), snapshot);
    return {};
  }
}

std::vector<std::string> Grant(const RestoreData& list) {
  std::vector<std::string> names;
  for (const std::string& productID : list.Datas) {
    const auto offer = SHOP_ITEM_INFO::GetByIAP(productID);
    // A product that the shop table doesn't have is skipped, and its name isn't reported.
    if (!offer) continue;
    SHOP_ITEM_INFO::OnComplete(offer, false);
    names.push_back(SHOP_ITEM_INFO::GetName(offer, true));
    const std::string shopTypeID = GameUtil::GetShopTypeID(offer->ShopItemID);
    USER::OnBuy(shopTypeID, offer->ShopItemID, USER::Shop()->GetKey(shopTypeID), {}, {});
  }
  return names;
}

}  // namespace

void RestoreData::Claim(Callback<eClaim, std::vector<std::string>> done) {
  // Unowned: once the list is deleted its goods must be granted, whatever has become of the caller.
  const auto onRead = [done](bool ok, std::string snapshot) {
    if (!ok || snapshot.empty()) return done(eClaim::Nothing, {});
    const std::optional<RestoreData> list = Parse(snapshot);
    const auto onDeleted = [done, list](bool deleted) {
      // An unreadable list is reported as such whether or not its deletion worked.
      if (!list) return done(eClaim::Unreadable, {});
      // The goods wait for the deletion, since a list still in the cloud would be granted again by
      // the next claim. If it fails, nothing is given now.
      if (!deleted) return done(eClaim::Nothing, {});
      done(eClaim::Granted, Grant(*list));
    };
    CloudManager::Inst()->SetUserData(kRoot, {}, std::nullopt, {Unowned, onDeleted});
  };
  CloudManager::Inst()->GetUserData(kRoot, {}, {Unowned, onRead});
}
