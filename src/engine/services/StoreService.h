#pragma once

#include "engine/Core.h"

// Pending: the payment was put off, and its result comes later.
enum class PurchaseResult { Complete, Pending, Fail };

struct StoreProduct {
  std::string Id;
  std::string Title;
  bool IsConsumable = true;  // else it is bought once, for good
};

// What a result is about. A purchase that has failed has no transaction.
struct StorePurchase {
  std::string ProductId;
  std::string TransactionId;
  std::string Token;  // never log it
};

// The store in which things are bought for money. It delivers a paid purchase at every start until the game confirms
// it, and one that is owned for good at every start, so the game must know a transaction that it has seen before.
namespace StoreService {

// `listener` hears every result. What is owed from earlier runs is delivered before the store counts as initialised.
void Init(std::vector<StoreProduct> catalogue, Callback<PurchaseResult, StorePurchase> listener);
bool IsInitialized();

// Empty for a product that the store does not know, and before it is initialised.
std::string PriceText(const std::string& productId);

// Asks the player on the store's own sheet.
void Buy(std::string productId);
// Call it only once the goods are safely saved.
void Confirm(const std::string& transactionId);
// Delivers again all that a start would.
void Restore(Callback<bool> done);

}  // namespace StoreService
