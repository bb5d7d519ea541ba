#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"
#include "engine/services/StoreService.h"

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

  // Buying; the bodies are in player/online. Windows go through GameUtil::BuyShop.

  // Whether it can be bought only once, and has been.
  static bool IsOwned(const Row& row);
  // Starts a store purchase. `done` hears false for one that fails or is put off.
  static void BuyIAP(const std::string& id, const std::string& shopTypeID, int64_t key, Callback<bool> done);
  // The handler of the store's results.
  static void OnPurchaser(PurchaseResult result, StorePurchase purchase);
  // Grants and books a paid offer, and says whether it did. What the store owed from an earlier run is booked too, but
  // waits in UserData::RestoreDatas for the world to grant it.
  static bool OnPurchaser(std::string id, std::string shopTypeID, int64_t key, const std::string& transactionID,
                          const std::string& token);
  // Adds the offer's items to the inventory.
  static void OnComplete(const Row& row, bool showNotice);

 private:
  static void ReturnCallback(bool result, bool isWait);
  static void OnAfterBuy(const Row& row);
};
