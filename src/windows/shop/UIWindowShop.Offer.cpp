/*
 * Draws one offer of the shop and takes it from the tap to the purchase. Init looks up the row and
 * its item, UpdateLimit works out whether it is on sale or used up, and UpdateBtn turns that and
 * the price type into the button on show. Confirm reads the same flags and nodes, so what the cell
 * displays also decides whether OnBuy may go on. After a purchase the whole window is redrawn, not
 * just this cell.
 */
#include "windows/shop/UIWindowShop.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Device.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/online/IAP.h"
#include "player/online/Server.h"
#include "ui/NOTICE.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIItemTimer.h"
#include "windows/items/UIItemCountText.h"
#include "windows/shop/UIWindowShopConfirm.h"

REGISTER_COMPONENT(LayoutItemShop);

namespace {

// "4 min 12 s"; the hours go into the minutes.
std::string RemainText(int64_t remainMs) {
  // A time already past counts as 0 seconds. 252,000 ms gives 4 minutes 12 seconds, and 3,725,000
  // ms gives 62 minutes 5 seconds.
  const int64_t seconds = std::max<int64_t>(0, remainMs / 1000);
  const std::string secondsText = STRING::GetFormat("TXT_TIME_S", seconds % 60);
  if (seconds / 60 <= 0) return secondsText;
  return Format("{0} {1}", STRING::GetFormat("TXT_TIME_M", seconds / 60), secondsText);
}

}  // namespace

Shared<ShopLayoutItemData> ShopLayoutItemData::Create(const std::string& shopTypeID, Shared<UserShopItem> userData) {
  auto row = MakeShared<ShopLayoutItemData>();
  row->TypeID = shopTypeID;
  // Read before the move below, which leaves userData empty.
  row->ItemID = userData ? userData->ID : "";
  row->UserData = std::move(userData);
  return row;
}

// For an offer without a purchase record: UserData stays empty, and UpdateLimit counts that as 0
// bought.
Shared<ShopLayoutItemData> ShopLayoutItemData::Create(const std::string& shopTypeID, const std::string& itemID) {
  auto row = MakeShared<ShopLayoutItemData>();
  row->TypeID = shopTypeID;
  row->ItemID = itemID;
  return row;
}

void LayoutItemShop::Describe(Schema<LayoutItemShop>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Title, Desc, ItemIcon, ItemCount, Limit, LimitText, BtnAds, BtnItem, BtnItemIcon, BtnItemText, BtnCash,
         BtnCashText, Purchased, CommingSoon, Loading, FaultNetwork, Fault, Wait);
  OPERATIONS(OnConfirm, OnBuy, OnDone, OnInfo);
}

void LayoutItemShop::OnEnabled() {
  BaseLayoutItem::OnEnabled();
  UpdateBtn();
  UpdateLimit();
}

void LayoutItemShop::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<ShopLayoutItemData> data) {
  BaseLayoutItem::Init(parentWin, parent, index, data);
  ShopWin = parentWin.As<UIWindowShop>();
  // A missing row leaves ItemData null, and the updates below then draw an empty cell without a
  // button.
  const auto row = ShopWin->GetData(index);
  ShopTypeID = row ? row->TypeID : "";
  ItemData = row ? SHOP_ITEM_INFO::Get(row->ItemID) : nullptr;
  UserData = row ? row->UserData : nullptr;
  UpdateInfo();
  // Must come before UpdateBtn, which reads the IsSell and IsDone set here.
  UpdateLimit();
  UpdateBtn();
  UpdateWait();
}

void LayoutItemShop::UpdateItem() { UpdateBtn(); }

void LayoutItemShop::UpdateInfo() {
  Util::SetActive(Desc, false);
  if (!ItemData) {
    Title->Text.clear();
    ItemCount->Text.clear();
    Util::SetActive(ItemIcon, false);
    return;
  }
  Title->Text = SHOP_ITEM_INFO::GetName(ItemData, true);
  Util::SetActive(ItemIcon, true);
  SPRITE_INFO::SetSprite(ItemIcon, ItemData->Icon, true, 70, 120);
  ItemCount->Text = SHOP_ITEM_INFO::GetCountStr(ItemData);
}

// Starts from an offer that is on sale and without a limit, then applies the item's own values.
// With a LimitedValue of 5, 3 bought shows "3/5", and 5 bought sets IsDone.
void LayoutItemShop::UpdateLimit() {
  IsSell = true;
  IsDone = false;
  Util::SetActive(Limit, false);
  if (!ItemData) return;
  IsSell = ItemData->IsSell;
  if (!ItemData->IsLimited) return;
  Util::SetActive(Limit, true);
  const int bought = UserData ? UserData->BuyCount() : 0;
  IsDone = bought == ItemData->LimitedValue;
  LimitText->Text = Format("{0}/{1}", bought, ItemData->LimitedValue);
}

void LayoutItemShop::UpdateBtn() {
  // Hides every state first, the two faults of CheckNetwork included, so that nothing from an
  // earlier state or offer stays on show.
  for (const AnyNode node :
       {AnyNode(BtnAds), AnyNode(BtnItem), AnyNode(BtnCash), AnyNode(Purchased), AnyNode(CommingSoon), AnyNode(Loading),
        AnyNode(FaultNetwork), AnyNode(Fault), AnyNode(Wait)}) {
    Util::SetActive(node, false);
  }
  NotEnought = false;
  if (!ItemData) return;
  if (!IsSell) return Util::SetActive(CommingSoon, true);
  if (IsDone) return Util::SetActive(Purchased, true);
  switch (ItemData->PriceType) {
    case ePriceType::AD:
      return Util::SetActive(BtnAds, true);
    case ePriceType::Cash: {
      Util::SetActive(BtnCash, true);
      const std::string iapID = SHOP_ITEM_INFO::GetIAPID(ItemData);
      const std::string price = IAP::GetProductPrice(iapID);
      // Until the store answers it has no price to give, and the button says that it is asking.
      BtnCashText->Text = price.empty() ? STRING::Get("TXT_SHOP_LOADING") : price;
      // Stops an earlier wait, so a cell that is redrawn several times before the price comes does
      // not gather waiters.
      PriceWaiter.Stop();
      if (price.empty()) PriceWaiter = StartRoutine(WaitForPrice(iapID));
      return UpdateWait();
    }
    case ePriceType::Item:
      Util::SetActive(BtnItem, true);
      SPRITE_INFO::SetSprite(BtnItemIcon, ITEM_INFO::GetIcon(ItemData->PayItemID));
      BtnItemText->Text = Format("{0}", ItemData->PayItemCount);
      // Goods in all storages count. With a price of 10 and 7 owned, the number changes colour and
      // Confirm refuses.
      NotEnought = USER::Inventory()->GetTotalCount(ItemData->PayItemID, eStorageType::All) < ItemData->PayItemCount;
      BtnItemText->Color = NotEnought ? GameColor::NotEnoughItem : Rgba::White;
      return;
  }
}

void LayoutItemShop::UpdateWait() {
  if (!Wait) return;
  // IsWaitShop is asked without an item, so a pending purchase puts every cash offer on hold, not
  // just the one being bought.
  const bool waiting = ItemData && ItemData->PriceType == ePriceType::Cash && GameUtil::IsWaitShop();
  Util::SetActive(Wait, waiting);
  Wait->Set(waiting);
}

Routine LayoutItemShop::WaitForPrice(std::string iapID) {
  co_await Until{[iapID] { return IAP::IsInitialized() && !IAP::GetProductPrice(iapID).empty(); }};
  // The id serves the wait alone; UpdateBtn draws whatever offer the cell holds by then.
  UpdateBtn();
}

// Shows at most one fault, the network's before the server's. Confirm later looks at whether these
// nodes are active.
bool LayoutItemShop::CheckNetwork() {
  if (!Util::IsNetworkAble(false)) {
    Util::SetActive(FaultNetwork, true);
    return false;
  }
  if (!SERVER::Valid()) {
    Util::SetActive(Fault, true);
    return false;
  }
  return true;
}

void LayoutItemShop::PlayLoading() {
  // Cells that show no server fault keep their present state.
  if (!Fault || !Fault->IsActiveSelf()) return;
  Util::SetActive(Fault, false);
  Util::SetActive(Loading, true);
}

// Returns true when nothing stands against the purchase. Most refusals tell the player why; an
// offer not on sale or used up is refused without a notice. The faults come last, and a server
// fault also starts a new attempt to load the server data.
bool LayoutItemShop::Confirm() {
  if (USER::Shop()->IsDone(ShopTypeID)) {
    const auto type = USER::Shop()->GetType(ShopTypeID);
    // Without a type the end is 0, which RemainText turns into 0 seconds.
    const int64_t end = type ? type->EndTime : 0;
    NOTICE::Show(STRING::GetFormat("TXT_E_SHOP_01", RemainText(end - SERVER::UtcNow())), 0, 0, 4);
    return false;
  }
  if (!IsSell || IsDone) return false;
  if (NotEnought) {
    NOTICE::Show(STRING::Get("TXT_E_SHOP_02"), 0, 0, 4);
    return false;
  }
  if (Wait && Wait->Value) {
    NOTICE::Show(STRING::Get("TXT_AWAITING_PURCHASE"), 0, 0, 4);
    return false;
  }
  if (FaultNetwork && FaultNetwork->IsActiveSelf()) {
    NOTICE::Show(STRING::Get("TXT_WARNING_NETWORK"), 0, 0, 4);
    return false;
  }
  if (Fault && Fault->IsActiveSelf()) {
    NOTICE::Show(STRING::Get("TXT_LOAD_SERVERDATA"), 0, 0, 4);
    ShopWin->PlayLoading();
    // The callback holds the window and not the cell, and redraws all offers whether the load
    // worked or not.
    const Ref<UIWindowShop> shop = ShopWin;
    Server::Inst()->LoadData({shop, [shop](bool) { shop->UpdateItemAll(); }});
    return false;
  }
  return true;
}

void LayoutItemShop::OnBuy() {
  if (!ItemData || !Confirm()) return;
  // Room for the rewards is checked before the purchase starts, so a full inventory stops it
  // before anything is paid.
  if (!GameUtil::ConfirmInventory(SHOP_ITEM_INFO::GetRewards(ItemData))) {
    NOTICE::Show(STRING::Get("TXT_E_SHOP_03"), 0, 0, 4);
    return;
  }
  // By the time the store answers, the cell may be gone or may show another offer; the window redraws what is there.
  const Ref<LayoutItemShop> self = this;
  const Ref<UIWindowShop> shop = ShopWin;
  // Copied now, because the cell may have another ItemData when the answer comes.
  const std::string typeID = ShopTypeID, itemID = ItemData->ShopItemID;
  GameUtil::BuyShop(
      ItemData, typeID, USER::Shop()->GetKey(typeID),
      {shop, [self, shop, typeID, itemID](bool ok) {
         if (!ok) return;
         if (self && self->ItemData && self->ItemData->ShopItemID == itemID && self->ShopTypeID == typeID) {
           // A first purchase creates the record after the cell was drawn, so the cell fetches it
           // now.
           if (!self->UserData) self->UserData = USER::Shop()->GetItem(typeID, itemID, false);
           // UpdateItem redraws the buttons alone, so IsDone has to be brought up to date here
           // first.
           self->UpdateLimit();
         }
         shop->UpdateTitle();
         shop->UpdateItemAll();
         shop->OnBuyResult(itemID);
       }});
}

void LayoutItemShop::OnDone() { NOTICE::Show(STRING::Get("TXT_SHOP_DONE"), 0, 0, 4); }

void LayoutItemShop::OnInfo() {
  if (!ItemData) return;
  const auto rewards = SHOP_ITEM_INFO::GetRewards(ItemData);
  // A bundle opens its own window, a single reward shows that item, and an offer without rewards
  // shows the offer itself.
  if (rewards.size() > 1) {
    if (const auto window = UIWindowManager::Find<UIWindowShopItemInfo>()) window->Show(ItemData);
  } else if (rewards.size() == 1) {
    GameUtil::ShowItemInfo(rewards[0].ID, rewards[0].Count, rewards[0].Quality, false, true, true);
  } else {
    GameUtil::ShowItemInfo(ItemData);
  }
}
