#pragma once

#include "engine/services/StoreService.h"
#include "foundation/DontDestroy.h"

// The catalogue of what is sold for money, and the way to the store. What a result does to the player's state is
// SHOP_ITEM_INFO's business.
class IAP : public DontDestroy<IAP> {
 public:
  struct BaseProduct {
    StoreProduct Product;
    // Until it is bought in this run, whatever the store delivers of it is owed from an earlier one.
    bool IsRestore = true;
  };

  // Whether the store is ready. By then it has delivered what it owed.
  static bool IsInitialized() { return StoreService::IsInitialized(); }
  // Empty while the store has no such product.
  static std::string GetProductPrice(const std::string& iapID) { return StoreService::PriceText(iapID); }

  // False for an id outside the catalogue.
  bool IsRestore(const std::string& iapID);
  // False, and no result follows, for an id outside the catalogue.
  bool _Buy(const std::string& iapID);
  void _RestorePurchases(Callback<bool> done);

  std::vector<BaseProduct> ProductList;

 protected:
  void OnAwake() override;
  virtual void OnMakeProduct() = 0;
  virtual void OnPurchaser(PurchaseResult result, StorePurchase purchase) = 0;

 private:
  BaseProduct* FindProduct(const std::string& iapID);
};

// Fills the catalogue from the shop table, and passes every result to one handler.
class IAPManager final : public IAP {
 public:
  using Handler = void (*)(PurchaseResult, StorePurchase);

  // The world calls it with SHOP_ITEM_INFO::OnPurchaser.
  static void CreateIAP(Handler handler);
  static bool Buy(const std::string& iapID) { return Inst()->_Buy(iapID); }
  static void RestorePurchases(Callback<bool> done) { Inst()->_RestorePurchases(std::move(done)); }

 private:
  void OnMakeProduct() override;
  void OnPurchaser(PurchaseResult result, StorePurchase purchase) override;
};
