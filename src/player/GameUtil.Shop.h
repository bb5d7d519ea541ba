#pragma once

#include "engine/Core.h"

struct ShopItemInfo;

// Buying from a shop.
namespace GameUtil {

// Tests the limits, has the player confirm, takes the price and grants the goods. `key` is that of the shop's current
// stock. `done` is called once, with whether the goods were granted.
void BuyShop(Shared<const ShopItemInfo> offer, std::string shopTypeID, int64_t key, Callback<bool> done);

// Whether a store purchase is under way.
bool IsWaitShop();
void SetWaitShop(bool isWait);

// The one way to ask for something that an advert pays for. It succeeds at once.
void ShowRewardAds(Callback<bool> done);

// The shop that sells the offer, in a fixed place or a random one; empty when none does.
std::string GetShopTypeID(const std::string& shopItemID);

}  // namespace GameUtil
