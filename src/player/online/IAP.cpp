/*
 * Builds the store's catalogue from the shop table and carries purchases out and results back.
 * CreateIAP keeps the handler and creates the component, whose OnAwake fills ProductList and then
 * starts the store with it; buying and restoring rely on that list.
 */
#include "player/online/IAP.h"

#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"

REGISTER_COMPONENT(IAPManager);

namespace {

PerRun<Callback<PurchaseResult, StorePurchase>> onPurcharser;

}  // namespace

void IAP::OnAwake() {
  OnMakeProduct();
  std::vector<StoreProduct> catalogue;
  for (const BaseProduct& product : ProductList) catalogue.push_back(product.Product);
  StoreService::Init(std::move(catalogue), {this, &IAP::OnPurchaser});
}

bool IAP::IsRestore(const std::string& iapID) {
  const BaseProduct* product = FindProduct(iapID);
  return product && product->IsRestore;
}

bool IAP::_Buy(const std::string& iapID) {
  BaseProduct* product = FindProduct(iapID);
  if (!product) return false;
  // Cleared before the store is asked, so that the result already finds it marked as a purchase of
  // this run.
  product->IsRestore = false;
  StoreService::Buy(iapID);
  return true;
}

void IAP::_RestorePurchases(Callback<bool> done) {
  for (BaseProduct& product : ProductList) product.IsRestore = true;
  StoreService::Restore(std::move(done));
}

IAP::BaseProduct* IAP::FindProduct(const std::string& iapID) {
  for (BaseProduct& product : ProductList) {
    if (product.Product.Id == iapID) return &product;
  }
  return nullptr;
}

void IAPManager::CreateIAP(Handler handler) {
  // Set before Create, because once the store starts it can deliver owed purchases, and
  // OnPurchaser calls this handler.
  onPurcharser = handler;
  Create();
}

void IAPManager::OnMakeProduct() {
  for (const auto& offer : SHOP_ITEM_INFO::GetIAPs()) {
    const std::string name = STRING::Get(offer->Name), count = SHOP_ITEM_INFO::GetCountStr(offer);
    // A count of "5" turns "Pack" into "Pack x5".
    ProductList.push_back({{offer->IAP_ID, count.empty() ? name : Format("{0} x{1}", name, count), !offer->Only}});
  }
}

void IAPManager::OnPurchaser(PurchaseResult result, StorePurchase purchase) {
  (*onPurcharser)(result, std::move(purchase));
}
