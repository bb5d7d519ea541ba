#pragma once

#include "ui/framework/UIWindowView.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIItemTimer;
class UIItemWait;
class UIWindowShop;
class UserShopItem;
struct ShopItemInfo;
struct ShopTypeInfo;

// One cell of the shop: which shop, which offer, and the player's purchases of it if there are any.
struct ShopLayoutItemData {
  static Shared<ShopLayoutItemData> Create(const std::string& shopTypeID, Shared<UserShopItem> userData);
  static Shared<ShopLayoutItemData> Create(const std::string& shopTypeID, const std::string& itemID);

  std::string TypeID;
  std::string ItemID;
  Shared<UserShopItem> UserData;
};

// A tab of the shop window: one shop.
class UIItemShopType : public Component {
 public:
  static void Describe(Schema<UIItemShopType>& schema);

  void Set(Ref<UIWindowShop> parent, Shared<const ShopTypeInfo> data);
  void OnClick();
  void OnSelect(bool selected);
  void UpdateNew();
  std::string ShopTypeID() const;

  Ref<GuiImage> Select, Icon;
  Ref<GuiLabel> Name;
  Ref<SceneNode> New;
  Ref<UIWindowShop> Parent;
  Ref<GuiButton> Btn;
  Shared<const ShopTypeInfo> Data;
  bool Selected = false;
};

// One offer with its price, or what stands in the way of buying it.
class LayoutItemShop : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemShop>& schema);

  void OnEnabled() override;
  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<ShopLayoutItemData> data);
  void UpdateItem() override;

  void UpdateInfo();
  void UpdateLimit();
  void UpdateBtn();
  void UpdateWait();
  bool CheckNetwork();
  void PlayLoading();
  bool Confirm();
  void OnConfirm() { Confirm(); }
  void OnBuy();
  void OnDone();
  void OnInfo();

  Ref<GuiLabel> Title, Desc;
  Ref<GuiImage> ItemIcon;
  Ref<GuiLabel> ItemCount;
  Ref<SceneNode> Limit;
  Ref<GuiLabel> LimitText;
  Ref<GuiButton> BtnAds, BtnItem;
  Ref<GuiImage> BtnItemIcon;
  Ref<GuiLabel> BtnItemText;
  Ref<GuiButton> BtnCash;
  Ref<GuiLabel> BtnCashText;
  Ref<SceneNode> Purchased, CommingSoon, Loading, FaultNetwork, Fault;
  Ref<UIItemWait> Wait;
  Shared<UserShopItem> UserData;
  Shared<const ShopItemInfo> ItemData;
  std::string ShopTypeID;
  Ref<UIWindowShop> ShopWin;
  bool IsSell = true;
  bool IsDone = false;
  bool NotEnought = false;

 private:
  Routine WaitForPrice(std::string iapID);
  RoutineHandle PriceWaiter;
};

// The shop: a tab per shop, and a cell per offer of the chosen one.
class UIWindowShop : public UIWindowScrollView<ShopLayoutItemData, LayoutItemShop> {
 public:
  static void Describe(Schema<UIWindowShop>& schema);

  // When the stock of a shop is renewed.
  static void UpdateShop();
  void ShowShop(bool openUI);
  void OnType(Ref<UIItemShopType> type);
  void UpdateInfo();
  void UpdateTitle();
  void UpdateTimer();
  void UpdatePayResetPrice();
  void UpdateItemList();
  void Sort();
  void PlayLoading();
  // When a store purchase starts or stops waiting.
  void UpdateWait();
  void OnPayReset();
  void OnBuyResult(const std::string& itemID);

  Shared<const ShopTypeInfo> ShopTypeData() const;
  std::string ShopTypeID() const;

  Ref<GuiLabel> Title, Desc;
  Ref<UIItemTimer> BtnPayReset;
  Ref<GuiImage> RefreshItemIcon;
  Ref<GuiLabel> RefreshItemCount;
  Ref<UIItemTimer> Timer;
  Signal<std::string> UpdateEvent;
  std::vector<Ref<UIItemShopType>> Types;
  Ref<UIItemShopType> CurType;
  bool CachedOpenUI = false;

 private:
  bool IsInit = false;
  std::optional<Rgba> PayResetPriceColor;  // the template's, while the price can be paid
};
