/*
 * Keeps the stock of shops that renew on a timer, the player's purchases, and a counter for uses
 * limited by the day. Init makes a shop for each resettable row that has none and then refreshes
 * them all; after that, Update restocks those whose time has run out. A purchase enters through
 * OnBuy, which checks the key and files a receipt on the shelf item or in BuyedItems. The IsDone
 * checks compare receipts and counts with the limits in the tables.
 */
#include "player/UserShop.h"

#include "data/shop/ShopItemInfo.h"
#include "data/shop/ShopItemListInfo.h"
#include "data/shop/ShopTypeInfo.h"
#include "foundation/Extension.Parse.h"
#include "player/online/Server.h"
#include "player/save/Records.h"
#include "windows/shop/UIWindowShop.h"

void UserShopReceipt::Describe(Schema<UserShopReceipt>& schema) { FIELDS(Value, Token, Date); }

void UserShopCash::Describe(Schema<UserShopCash>& schema) { FIELDS(ID, TransactionID); }

void UserShopItem::Describe(Schema<UserShopItem>& schema) { FIELDS(ID, Receipts); }

Shared<UserShopItem> UserShopItem::Create(const std::string& id) {
  const auto item = MakeShared<UserShopItem>();
  item->ID = id;
  item->Init();
  return item;
}

void UserShopItem::Init() { Data = SHOP_ITEM_INFO::Get(ID); }

void UserShopItem::Buy(const std::string& transactionID, const std::string& token) {
  if (Data && Data->Only && !Receipts.empty()) return;
  Receipts.push_back({transactionID, token, SERVER::UtcNow()});
}

// An offer without a row is never done. With a LimitedValue of 3, the third receipt makes this
// true.
bool UserShopItem::IsDone() const { return Data && Data->IsLimited && BuyCount() >= Data->LimitedValue; }

bool UserShopItem::IsDuplicated(const std::string& id, const std::string& transactionID, const std::string&) const {
  return id == ID && std::any_of(Receipts.begin(), Receipts.end(),
                                 [&](const UserShopReceipt& receipt) { return receipt.Value == transactionID; });
}

void UserShopType::Describe(Schema<UserShopType>& schema) { FIELDS(ShopTypeID, EndTime, TotalBuyCount, ItemList); }

void UserShopType::Init() {
  InitData();
  InitEndTime();
  // A restock fills the shelf through Create, which has already looked up the rows; only a shelf
  // that was kept still needs them.
  if (Update()) return;
  for (const auto& item : ItemList) item->Init();
}

void UserShopType::InitData() { Data = SHOP_TYPE_INFO::Get(ShopTypeID); }

// In seconds: a ResetTime of 10 gives 600. The 0 for a missing row makes Renews false, which also
// keeps Update from dividing by zero.
int UserShopType::Period() const { return Data ? Data->ResetTime * 60 : 0; }

void UserShopType::InitEndTime() {
  // The spare second leaves a freshly set end alone: with a period of 600 seconds, an end 600
  // seconds ahead stays, and one 601 or more ahead is cut to 600.
  if (Renews() && EndTime >= SERVER::UtcNow() + (Period() + 1) * int64_t{1000}) SetEndTime(Period());
}

bool UserShopType::Update() {
  const int64_t now = SERVER::UtcNow();
  if (!Renews() || EndTime >= now) return false;
  const int64_t overdue = (now - std::max<int64_t>(EndTime, 0)) / 1000;
  SetEndTime(static_cast<int>(overdue % Period()));
  OnResetItemList();
  return true;
}

void UserShopType::SetEndTime(int remainTime) { EndTime = SERVER::UtcNow() + remainTime * int64_t{1000}; }

void UserShopType::OnResetItemList() {
  // The count and the shelf go together: old receipts leave with their items, so the shop's limit
  // and the offers' limits both start again from zero.
  TotalBuyCount = 0;
  ItemList.clear();
  if (!Data) return;
  for (const std::string& id : SHOP_ITEM_LIST_INFO::GetShopItemIDList(ShopTypeID)) {
    ItemList.push_back(UserShopItem::Create(id));
  }
}

void UserShopType::Restock() {
  SetEndTime(Period());
  OnResetItemList();
}

Shared<UserShopItem> UserShopType::GetItem(const std::string& itemID) const {
  return Records::Find(ItemList, &UserShopItem::ID, itemID);
}

bool UserShopType::IsDone() const { return Data && Data->IsLimit && TotalBuyCount >= Data->LimitedValue; }

float UserShopType::GetRemainTime() {
  Update();
  return static_cast<float>(EndTime - SERVER::UtcNow()) / 1000;
}

void UserShop::Describe(Schema<UserShop>& schema) { FIELDS(Types, BuyedItems, BuyedCashes, LastShopTypeID, LastKey); }

void UserShop::Init() {
  for (const auto& row : SHOP_TYPE_INFO::All()) {
    // A shop that is already in the save is passed over, so its shelf and receipts are not
    // replaced here.
    if (!row->IsReset || GetType(row->ShopTypeID)) continue;
    const auto shop = Types.emplace_back(MakeShared<UserShopType>());
    shop->ShopTypeID = row->ShopTypeID;
    // Data must be there before Restock, which reads the period and the row from it.
    shop->InitData();
    shop->Restock();
  }
  for (const auto& shop : Types) shop->Init();
  for (const auto& item : BuyedItems) item->Init();
}

void UserShop::Update() {
  for (const auto& shop : Types) {
    if (!shop->Renews() || shop->EndTime > SERVER::UtcNow()) continue;
    shop->Restock();
    UIWindowShop::UpdateShop();
  }
}

Shared<UserShopType> UserShop::GetType(const std::string& typeID) const {
  return Records::Find(Types, &UserShopType::ShopTypeID, typeID);
}

int64_t UserShop::GetKey(const std::string& typeID) const {
  const auto shop = GetType(typeID);
  return shop ? shop->EndTime : 0;
}

bool UserShop::TryGetTime(const std::string& shopTypeID, DateTime& endTime) const {
  const auto shop = GetType(shopTypeID);
  endTime = shop ? shop->DT_EndTime() : DateTime{};
  return static_cast<bool>(shop);
}

int UserShop::GetTotalBuyCount(const std::string& typeID) const {
  const auto shop = GetType(typeID);
  return shop ? shop->TotalBuyCount : 0;
}

void UserShop::OnPayReset(const std::string& typeID) {
  const auto shop = GetType(typeID);
  if (shop && shop->Data && shop->Data->IsReset && shop->Data->IsPayReset) shop->Restock();
}

Shared<UserShopItem> UserShop::GetItem(const std::string& typeID, const std::string& itemID, bool create) {
  const auto shop = GetType(typeID);
  return shop ? shop->GetItem(itemID) : GetBuyedItem(itemID, create);
}

Shared<UserShopItem> UserShop::GetBuyedItem(const std::string& itemID, bool create) {
  const auto item = Records::Find(BuyedItems, &UserShopItem::ID, itemID);
  return item || !create ? item : BuyedItems.emplace_back(UserShopItem::Create(itemID));
}

bool UserShop::HasBuyedShopItem(const std::string& itemID) const {
  return static_cast<bool>(Records::Find(BuyedItems, &UserShopItem::ID, itemID));
}

void UserShop::OnBuy(const std::string& typeID, const std::string& itemID, int64_t key,
                     const std::string& transactionID, const std::string& token) {
  // GetKey gives 0 where there is no timed shop, so a purchase made there must come with key 0 to
  // be booked.
  if (key != GetKey(typeID)) return;
  if (const auto shop = GetType(typeID)) ++shop->TotalBuyCount;
  if (const auto item = GetItem(typeID, itemID, true)) item->Buy(transactionID, token);
}

bool UserShop::AddCash(const std::string& id, const std::string& transactionID) {
  if (IsBuyedCash(id, transactionID)) return false;
  // The made-up text is never empty, so asking later with an empty id does not match it.
  BuyedCashes.push_back(
      {id, transactionID.empty() ? Format("TransactionID is null: {0}", SERVER::UtcNow()) : transactionID});
  return true;
}

bool UserShop::IsBuyedCash(const std::string& id, const std::string& transactionID) const {
  return std::any_of(BuyedCashes.begin(), BuyedCashes.end(),
                     [&](const UserShopCash& cash) { return cash.ID == id && cash.TransactionID == transactionID; });
}

bool UserShop::IsDuplicated(const std::string& itemID, const std::string& transactionID,
                            const std::string& token) const {
  return std::any_of(BuyedItems.begin(), BuyedItems.end(),
                     [&](const auto& item) { return item->IsDuplicated(itemID, transactionID, token); });
}

bool UserShop::IsDone(const std::string& typeID) const {
  const auto shop = GetType(typeID);
  return shop && shop->IsDone();
}

bool UserShop::IsDone(const std::string& typeID, const std::string& itemID) const {
  const auto shop = GetType(typeID);
  // No record means nothing bought, and so not done; the lookup creates none.
  const auto item = Records::Find(shop ? shop->ItemList : BuyedItems, &UserShopItem::ID, itemID);
  return item && item->IsDone();
}

void UserShopLimit::CountUp() {
  // Valid also starts the new day's count, so it must run before the increment. With Max 3 and
  // Count 3 on the same day, a daily limit stays at 3.
  if (Valid()) ++Count;
  LastUpdateTime = std::to_string(SERVER::UtcNow());
}

bool UserShopLimit::Valid() {
  // None has no limit; a type other than None and Daily is refused outright.
  if (LimitedType != eLimitedType::Daily) return LimitedType == eLimitedType::None;
  ResetIfNewDay();
  return Count < Max;
}

void UserShopLimit::ResetIfNewDay() {
  const int64_t last = Extension::ToInt64(LastUpdateTime);
  if (last + Clock::LocalOffsetMs(last) >= SERVER::Today()) return;
  Count = 0;
  // Without a fresh stamp, each call on the new day would clear the count again.
  LastUpdateTime = std::to_string(SERVER::UtcNow());
}
