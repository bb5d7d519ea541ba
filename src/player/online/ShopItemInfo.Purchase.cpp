// What buying a shop's offer does to the player's state.
//
// A store purchase is granted exactly once. The goods, or the claim to them, reach the disk in one save with the
// transaction's id, and only then is the store told. If the game dies before that save the store delivers again; if it
// dies after it, the id shows the second delivery for what it is.

#include "data/shop/ShopItemInfo.h"

#include "data/texts/TextData.h"
#include "engine/storage/Preferences.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserShop.h"
#include "player/online/IAP.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"

namespace {

PerRun<Callback<bool>> buyCallback;

}  // namespace

bool SHOP_ITEM_INFO::IsOwned(const Row& row) { return row->Only && USER::Shop()->HasBuyedShopItem(row->ShopItemID); }

void SHOP_ITEM_INFO::BuyIAP(const std::string& id, const std::string& shopTypeID, int64_t key, Callback<bool> done) {
  buyCallback = std::move(done);
  USER::SetShopBuyInfo(shopTypeID, key);
  const Row row = Get(id);
  if (!row || !IAPManager::Buy(row->IAP_ID)) ReturnCallback(false, false);
}

void SHOP_ITEM_INFO::OnPurchaser(PurchaseResult result, StorePurchase purchase) {
  if (result != PurchaseResult::Complete) return ReturnCallback(false, result == PurchaseResult::Pending);

  const Row row = GetByIAP(purchase.ProductId);
  const Shared<UserShop> shop = USER::Shop();
  if (row) OnPurchaser(row->ShopItemID, shop->LastShopTypeID, shop->LastKey, purchase.TransactionId, purchase.Token);
  USER::SetShopBuyInfo({}, 0);
  // Flushing again tells whether that save is really on the disk.
  if (row && Preferences::Flush()) StoreService::Confirm(purchase.TransactionId);
}

bool SHOP_ITEM_INFO::OnPurchaser(std::string id, std::string shopTypeID, int64_t key, const std::string& transactionID,
                                 const std::string& token) {
  const Row row = Get(id);
  if (!row) return false;
  // Only the store's results concern the store purchase that may be under way.
  const bool isFromStore = row->PriceType == ePriceType::Cash && !row->IAP_ID.empty();
  if (IsOwned(row) || (isFromStore && !USER::Shop()->AddCash(id, transactionID))) {
    if (isFromStore) ReturnCallback(false, false);
    return false;
  }

  if (isFromStore && IAP::Inst()->IsRestore(row->IAP_ID)) {
    if (USER::Shop()->IsDuplicated(id, transactionID, token)) return false;
    USER::Data()->RestoreDatas.push_back(id);
    USER::OnBuy(shopTypeID, id, key, transactionID, token);
    return false;
  }

  OnComplete(row, true);
  USER::OnBuy(shopTypeID, id, key, transactionID, token);
  if (isFromStore) ReturnCallback(true, false);
  OnAfterBuy(row);
  return true;
}

void SHOP_ITEM_INFO::ReturnCallback(bool result, bool isWait) {
  buyCallback->Take()(result);
  GameUtil::SetWaitShop(isWait);
}

void SHOP_ITEM_INFO::OnComplete(const Row& row, bool showNotice) {
  for (const RewardItemData& reward : GetRewards(row)) GameUtil::AddItem(reward.ID, reward.Count, reward.Quality);
  if (showNotice) NOTICE::Show(STRING::GetFormat("TXT_COMPLETE_PURCHASE", GetName(row, true)));
}

void SHOP_ITEM_INFO::OnAfterBuy(const Row& row) {
  SoundManager::PlaySound(row->PriceType == ePriceType::Cash ? "S_UI_SHOP_BUY" : "S_UI_TAKE_ITEM");
}
