/*
 * Takes a purchase from the test of the offer to the granted goods and keeps the flag that marks a
 * store purchase under way. BuyShop picks a path by price type, and each path reports through
 * `done`, possibly after BuyShop itself has returned. The shop windows are told when the flag
 * changes.
 */
#include "player/GameUtil.Shop.h"

#include "data/shop/RandShopItemInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/shop/ShopItemListInfo.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "windows/camp/UIItemStorageAdd.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/shop/UIWindowShopConfirm.h"

namespace {

PerRun<bool> isWaitShop;

bool IsOnSale(const Shared<const ShopItemInfo>& offer, const std::string& shopTypeID) {
  // ConfirmLimit is negated, so true from it means the offer is closed. A null offer stops the
  // test before the other calls.
  return offer && !USER::Shop()->IsDone(shopTypeID) && !SHOP_ITEM_INFO::ConfirmLimit(offer, shopTypeID) &&
         !SHOP_ITEM_INFO::IsOwned(offer);
}

// Where there is no window to ask in, the answer is no.
void AskToConfirm(const Shared<const ShopItemInfo>& offer, std::function<void(bool)> answer) {
  const auto window = UIWindowManager::Find<UIWindowShopConfirm>();
  window ? window->Show(offer, {Unowned, answer}) : answer(false);
}

}  // namespace

namespace GameUtil {

void BuyShop(Shared<const ShopItemInfo> offer, std::string shopTypeID, int64_t key, Callback<bool> done) {
  if (!IsOnSale(offer, shopTypeID)) return done(false);
  // Captures copies, so the offer and the IDs are still valid when an answer arrives after this
  // function has returned.
  const auto grant = [=] { return SHOP_ITEM_INFO::OnPurchaser(offer->ShopItemID, shopTypeID, key, {}, {}); };

  switch (offer->PriceType) {
    case ePriceType::AD:
      return ShowRewardAds({Unowned, [=](bool watched) { done(watched && grant()); }});
    case ePriceType::Item:
      return AskToConfirm(offer, [=](bool confirmed) {
        // The order counts: nothing is paid without a yes, and nothing is granted unless the
        // payment went through.
        done(confirmed && USER::UseStack(offer->PayItemID, offer->PayItemCount, 0, eStorageType::All) && grant());
      });
    case ePriceType::Cash:
      // The flag goes up before the question. A no, or a missing window, takes it down again
      // below; after a yes it stays up and `done` passes to BuyIAP.
      SetWaitShop(true);
      return AskToConfirm(offer, [=](bool confirmed) {
        if (confirmed) return SHOP_ITEM_INFO::BuyIAP(offer->ShopItemID, shopTypeID, key, done);
        SetWaitShop(false);
        done(false);
      });
  }
}

bool IsWaitShop() { return *isWaitShop; }

void SetWaitShop(bool isWait) {
  // Stores the new value first, so the windows already read it in UpdateWait, and skips them when
  // nothing changed.
  if (std::exchange(*isWaitShop, isWait) == isWait) return;
  if (UIWindowManager::IsShow<UIWindowShop>()) UIWindowManager::Find<UIWindowShop>()->UpdateWait();
  if (UIWindowManager::IsShow<UIWindowNPC_Storage>()) {
    UIWindowManager::Find<UIWindowNPC_Storage>()->StorageAdd->UpdateWait();
  }
}

void ShowRewardAds(Callback<bool> done) { done(true); }

// A fixed place wins. Otherwise the offer's random draw gives a RandShopItemID, and the list row
// with that ID names the shop.
std::string GetShopTypeID(const std::string& shopItemID) {
  auto place = SHOP_ITEM_LIST_INFO::First(&ShopItemListInfo::ShopItemID, shopItemID);
  const auto draw = RAND_SHOP_ITEM_INFO::First(&RandShopItemInfo::ShopItemID, shopItemID);
  if (!place && draw) place = SHOP_ITEM_LIST_INFO::First(&ShopItemListInfo::RandShopItemID, draw->RandShopItemID);
  return place ? place->ShopTypeID : "";
}

}  // namespace GameUtil
