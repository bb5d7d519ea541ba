#pragma once

#include "data/Enums.h"
#include "engine/Core.h"
#include "foundation/Util.Time.h"

struct ShopItemInfo;
struct ShopTypeInfo;

// One booked purchase. Only one made in the store has a transaction id and a token.
struct UserShopReceipt {
  static void Describe(Schema<UserShopReceipt>& schema);

  std::string Value;  // the transaction id
  std::string Token;
  int64_t Date = 0;
};

// A store transaction that has been seen.
struct UserShopCash {
  static void Describe(Schema<UserShopCash>& schema);

  std::string ID;
  std::string TransactionID;
};

// An offer, and the player's purchases of it.
class UserShopItem {
 public:
  static void Describe(Schema<UserShopItem>& schema);
  static Shared<UserShopItem> Create(const std::string& id);

  void Init();
  // An offer that is bought once for good keeps only its first receipt.
  void Buy(const std::string& transactionID, const std::string& token);
  int BuyCount() const { return static_cast<int>(Receipts.size()); }
  // Whether its purchase limit is reached.
  bool IsDone() const;
  bool IsDuplicated(const std::string& id, const std::string& transactionID, const std::string& token) const;

  std::string ID;
  std::vector<UserShopReceipt> Receipts;

  Shared<const ShopItemInfo> Data;
};

// A shop whose stock is drawn anew every period.
class UserShopType {
 public:
  static void Describe(Schema<UserShopType>& schema);

  void Init();
  void InitData();
  // Pulls back an end that lies more than a period ahead.
  void InitEndTime();
  // Restocks, and says so, when the end has passed.
  bool Update();
  // In seconds from now.
  void SetEndTime(int remainTime);
  void OnResetItemList();
  // Without a row or a period, the shelf stays as it is.
  bool Renews() const { return Period() > 0; }
  // A new stock for a whole period.
  void Restock();

  Shared<UserShopItem> GetItem(const std::string& itemID) const;
  // Whether the period's purchase limit is reached.
  bool IsDone() const;
  // In seconds; restocks first if that is due.
  float GetRemainTime();
  DateTime DT_EndTime() const { return Util::MsToDateTime(EndTime); }

  std::string ShopTypeID;
  int64_t EndTime = 0;
  int TotalBuyCount = 0;  // in this period
  std::vector<Shared<UserShopItem>> ItemList;

  Shared<const ShopTypeInfo> Data;

 private:
  int Period() const;
};

// What the timed shops have on their shelves, and what the player has bought anywhere. Times are milliseconds since
// 1970 UTC on the server clock. A timed shop's key is the end of its period, and any other's is 0: a purchase carries
// the key it was chosen under, so that it never counts against a later stock.
class UserShop {
 public:
  static void Describe(Schema<UserShop>& schema);

  // Once the server clock has loaded. Until then no stock is drawn or renewed.
  void Init();
  void Update();

  Shared<UserShopType> GetType(const std::string& typeID) const;
  int64_t GetKey(const std::string& typeID) const;
  bool TryGetTime(const std::string& shopTypeID, DateTime& endTime) const;
  int GetTotalBuyCount(const std::string& typeID) const;
  // Restocks early; the caller takes the price.
  void OnPayReset(const std::string& typeID);

  // Of a timed shop, what is on its shelf, whatever `create` says; of any other, the bought-item record.
  Shared<UserShopItem> GetItem(const std::string& typeID, const std::string& itemID, bool create);
  Shared<UserShopItem> GetBuyedItem(const std::string& itemID, bool create);
  bool HasBuyedShopItem(const std::string& itemID) const;

  // Books nothing under a stale key.
  void OnBuy(const std::string& typeID, const std::string& itemID, int64_t key, const std::string& transactionID,
             const std::string& token);
  // False for a transaction already seen. One without an id is always new.
  bool AddCash(const std::string& id, const std::string& transactionID);
  bool IsBuyedCash(const std::string& id, const std::string& transactionID) const;
  bool IsDuplicated(const std::string& itemID, const std::string& transactionID, const std::string& token) const;

  // Whether the purchase limit of the shop, or of the offer in that shop, is reached.
  bool IsDone(const std::string& typeID) const;
  bool IsDone(const std::string& typeID, const std::string& itemID) const;

  std::vector<Shared<UserShopType>> Types;
  std::vector<Shared<UserShopItem>> BuyedItems;  // outside the timed shops
  std::vector<UserShopCash> BuyedCashes;
  // Of the store purchase under way.
  std::string LastShopTypeID;
  int64_t LastKey = 0;
};

// A count of uses that may be limited by the day. It is not part of the save.
class UserShopLimit {
 public:
  void CountUp();
  bool Valid();
  bool Invalid() { return !Valid(); }

  std::string Key;
  eLimitedType LimitedType{};
  int Count = 0;
  int Max = 0;
  std::string LastUpdateTime;

 private:
  void ResetIfNewDay();
};
