// A store that takes no money. Its ledger is a file of the profile, written before the game hears of a purchase.

#include "engine/services/ServiceScreens.h"
#include "engine/services/Services.h"
#include "engine/services/StoreService.h"
#include "engine/storage/Settings.h"

namespace {

constexpr std::string_view kFile = "store";

// IsConsumable is copied from the product, so Confirm can decide without the catalogue.
struct Order {
  static void Describe(Schema<Order>& schema) { FIELDS(ProductId, TransactionId, IsConsumable); }
  StorePurchase Purchase() const { return {ProductId, TransactionId, "receipt-" + TransactionId}; }

  std::string ProductId;
  std::string TransactionId;
  bool IsConsumable = true;
};

// Holds what is not yet confirmed, and what is owned for good.
struct Ledger {
  static void Describe(Schema<Ledger>& schema) { FIELDS(OrdersTaken, Orders); }
  bool Save() const { return Services::WriteFile(kFile, ToJson(*this)); }

  int OrdersTaken = 0;
  std::vector<Order> Orders;
};

struct State {
  std::vector<StoreProduct> Catalogue;
  Callback<PurchaseResult, StorePurchase> Listener;
  bool IsInitialized = false;
};
PerRun<State> state;

// Also null before the store is initialised, even for a known id, which is how PriceText and Buy
// refuse early calls. The pointer leads into Catalogue, so it must not be kept past the next Init.
const StoreProduct* FindProduct(const std::string& id) {
  for (const StoreProduct& product : state->Catalogue) {
    if (product.Id == id) return state->IsInitialized ? &product : nullptr;
  }
  return nullptr;
}

void Fail(const std::string& productId) { state->Listener(PurchaseResult::Fail, {.ProductId = productId}); }

void Deliver(const Order& order) { state->Listener(PurchaseResult::Complete, order.Purchase()); }

// A payment that was put off counts as made by the next start.
void DeliverAll() {
  const Ledger ledger = Services::Load<Ledger>(kFile);
  for (const Order& order : ledger.Orders) Deliver(order);
}

// Records the order first and reports it afterwards, so one cut off in between is delivered by the
// next start. If the clock reads 5000 and two orders were taken before, the id is 5000-3.
void TakeOrder(const StoreProduct& product, bool isDeferred) {
  Ledger ledger = Services::Load<Ledger>(kFile);
  // With the time in it, an id stays unique even when the ledger has been lost.
  const Order order{product.Id, Format("{0}-{1}", Clock::UtcMs(), ++ledger.OrdersTaken), product.IsConsumable};
  ledger.Orders.push_back(order);
  if (!ledger.Save()) return Fail(product.Id);

  if (isDeferred) state->Listener(PurchaseResult::Pending, order.Purchase());
  // A paid order is due at once but still waits for a step of Update. An unreachable store delays
  // the delivery rather than failing it, since the order is already in the ledger.
  Services::Poll(
      [order, due = Clock::PreciseRealNow() + (isDeferred ? Settings::Number("Services.Store.Deferral") : 0)] {
        if (Clock::PreciseRealNow() < due || !Services::IsReachable(Service::Store)) return false;
        Deliver(order);
        return true;
      });
}

void Offer(const StoreProduct& product) {
  const Ledger ledger = Services::Load<Ledger>(kFile);
  for (const Order& order : ledger.Orders) {
    // Something owned for good is delivered again under its old transaction, without a sheet. An
    // unconfirmed consumable does not stop a second purchase.
    if (order.ProductId == product.Id && !order.IsConsumable) return Deliver(order);
  }
  StoreSheet::Show(product.Title, StoreService::PriceText(product.Id),
                   {Unowned, [product](StoreSheet::Choice choice) {
                      Services::Answer(Service::Store, [product, choice](bool reached) {
                        if (!reached || choice == StoreSheet::Choice::Cancel) return Fail(product.Id);
                        TakeOrder(product, choice == StoreSheet::Choice::Defer);
                      });
                    }});
}

}  // namespace

namespace StoreService {

void Init(std::vector<StoreProduct> catalogue, Callback<PurchaseResult, StorePurchase> listener) {
  state = {std::move(catalogue), std::move(listener)};
  // Polls instead of using Answer, which would give up with false while offline; this tries in
  // every frame until the store is reached.
  Services::Poll([] {
    if (!Services::IsReachable(Service::Store)) return false;
    DeliverAll();
    return state->IsInitialized = true;
  });
}

bool IsInitialized() { return state->IsInitialized; }

std::string PriceText(const std::string& productId) {
  if (!FindProduct(productId)) return {};
  const std::string own = "Services.Store.Prices." + productId;
  return Settings::Text(Settings::Has(own) ? own : "Services.Store.DefaultPrice");
}

// Looks the product up when the answer comes, so a call made right after Init finds it once Init's
// earlier step has run.
void Buy(std::string productId) {
  Services::Answer(Service::Store, [productId](bool reached) {
    const StoreProduct* product = FindProduct(productId);
    reached&& product ? Offer(*product) : Fail(productId);
  });
}

void Confirm(const std::string& transactionId) {
  Services::Answer(Service::Store, [transactionId](bool reached) {
    if (!reached) return;
    Ledger ledger = Services::Load<Ledger>(kFile);
    // Products owned for good stay in the ledger, to be delivered at every start. Confirming one
    // of them, an unknown id or the same id twice changes nothing.
    const auto isSpent = [&](const Order& order) { return order.TransactionId == transactionId && order.IsConsumable; };
    if (std::erase_if(ledger.Orders, isSpent) > 0) ledger.Save();
  });
}

void Restore(Callback<bool> done) {
  Services::Answer(Service::Store, [done](bool reached) {
    const bool ok = reached && IsInitialized();
    if (ok) DeliverAll();
    done(ok);
  });
}

}  // namespace StoreService
