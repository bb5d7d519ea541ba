/*
 * Runs the shop window: a row of tabs, one shop each, and a scroll list of the chosen shop's
 * offers. Opening the window deals the shop types out to the tabs and then either redraws the tab
 * chosen before or clicks the first one. A click travels from the tab to the window, which
 * remembers the tab in CurType and redraws title, reset timer and offers from it. A paid reset or
 * a purchase comes back later through a callback and refreshes what it may have changed.
 */
#include "windows/shop/UIWindowShop.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/shop/ShopItemListInfo.h"
#include "data/shop/ShopTypeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/story/UserTutorial.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIItemTimer.h"
#include "windows/items/UIItemCountText.h"
#include "windows/shop/UIWindowShopConfirm.h"

REGISTER_COMPONENT(UIItemShopType);
REGISTER_COMPONENT(UIWindowShop);

void UIItemShopType::Describe(Schema<UIItemShopType>& schema) {
  FIELDS(Select, Icon, Name, New, Btn);
  OPERATIONS(OnClick);
}

// Null data leaves the tab as hidden as it was, since activation happens inside the check.
// ShowShop relies on this order: it hides all the tabs first, and those given a shop show
// themselves again here.
void UIItemShopType::Set(Ref<UIWindowShop> parent, Shared<const ShopTypeInfo> data) {
  if (!Btn) Btn = GetNode().Get<GuiButton>();
  Parent = parent;
  Data = std::move(data);
  if (Data) {
    SPRITE_INFO::SetSprite(Icon, Data->Icon);
    Name->Text = STRING::Get(Data->Name);
    GetNode().SetActive(true);
  }
  UpdateNew();
}

// The window is told first because OnType deselects the current tab, which may be this very one.
// Selecting before that call would leave a tab that was current already unmarked.
void UIItemShopType::OnClick() {
  if (!Parent) return;
  Parent->OnType(this);
  OnSelect(true);
}

// The selected tab's button stops reacting, so the shop on display is not chosen again by a press.
void UIItemShopType::OnSelect(bool selected) {
  Selected = selected;
  Util::SetActive(Select, selected);
  if (Btn) Btn->Interactable = !selected;
}

void UIItemShopType::UpdateNew() { Util::SetActive(New, false); }

std::string UIItemShopType::ShopTypeID() const { return Data ? Data->ShopTypeID : ""; }

void UIWindowShop::Describe(Schema<UIWindowShop>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Title, Desc, BtnPayReset, RefreshItemIcon, RefreshItemCount, Timer);
  OPERATIONS(OnPayReset);
}

void UIWindowShop::UpdateShop() {
  if (UIWindowManager::IsShow<UIWindowShop>()) UIWindowManager::Find<UIWindowShop>()->UpdateInfo();
}

void UIWindowShop::ShowShop(bool openUI) {
  // The tabs are gathered and the listener added on the first opening alone. Adding it each time
  // would refresh the item counts once per past opening after a single purchase.
  if (!std::exchange(IsInit, true)) {
    Types = GetNode().GetAllBelow<UIItemShopType>();
    UpdateEvent.Add({Unowned, [](std::string itemID) { UIItemCountText::Refresh(itemID); }});
  }
  for (const auto& tab : Types) tab->GetNode().SetActive(false);
  const auto types = SHOP_TYPE_INFO::Get(openUI);
  // Stops at the shorter of the two lists: with six shops and four tabs the last two shops get no
  // tab, and with two shops the other tabs stay hidden.
  for (size_t i = 0; i < types.size() && i < Types.size(); ++i) Types[i]->Set(this, types[i]);
  UIWindow::Show();
  // Opening again with the same openUI keeps the player's tab and redraws it. A different value
  // may bring a different set of shops, so the first tab is clicked instead.
  if (openUI == CachedOpenUI && CurType && CurType->Data) {
    UpdateInfo();
  } else {
    CachedOpenUI = openUI;
    if (!Types.empty()) Types[0]->OnClick();
  }
  GameUtil::CheckTutorial(eTutorialType::Show_Shop);
}

// Deselects the old tab before CurType is overwritten. Marking the new one is left to the tab's
// own OnClick, so a direct call here changes the contents without highlighting a tab.
void UIWindowShop::OnType(Ref<UIItemShopType> type) {
  if (CurType) CurType->OnSelect(false);
  CurType = type;
  UpdateInfo();
}

void UIWindowShop::UpdateInfo() {
  UpdateTitle();
  UpdateTimer();
  UpdateItemList();
}

Shared<const ShopTypeInfo> UIWindowShop::ShopTypeData() const { return CurType ? CurType->Data : nullptr; }

std::string UIWindowShop::ShopTypeID() const { return CurType ? CurType->ShopTypeID() : ""; }

void UIWindowShop::UpdateTitle() {
  const auto type = ShopTypeData();
  if (!type) return;
  // A limited shop adds its purchases so far and its limit to the name, as in "Name (3/10)".
  Title->Text = type->IsLimit ? Format("{0} ({1}/{2})", STRING::Get(type->Name),
                                       USER::Shop()->GetTotalBuyCount(type->ShopTypeID), type->LimitedValue)
                              : STRING::Get(type->Name);
  Desc->Text = STRING::Get(type->DECS);
  Util::SetActive(Desc, !type->DECS.empty() && !Desc->Text.empty());
}

void UIWindowShop::UpdateTimer() {
  // Both timers are cleared and hidden before the early returns, so a shop without a reset, or
  // without a saved state, does not keep the countdown of the tab shown before.
  BtnPayReset->Clear();
  Timer->Clear();
  Util::SetActive(BtnPayReset, false);
  Util::SetActive(Timer, false);
  const auto type = ShopTypeData();
  if (!type || !type->IsReset) return;
  const auto saved = USER::Shop()->GetType(type->ShopTypeID);
  if (!saved) return;
  if (type->IsPayReset) {
    Util::SetActive(BtnPayReset, true);
    BtnPayReset->Set(saved->EndTime, {});
    SPRITE_INFO::SetSprite(RefreshItemIcon, ITEM_INFO::GetIcon(type->PayItemID));
    RefreshItemCount->Text = Format("x{0}", type->PayItemCount);
    UpdatePayResetPrice();
  } else {
    Util::SetActive(Timer, true);
    Timer->Set(saved->EndTime, {});
  }
}

// Red while the squad holds too little to pay it, as an offer's price is.
void UIWindowShop::UpdatePayResetPrice() {
  const auto type = ShopTypeData();
  if (!RefreshItemCount || !type || !type->IsPayReset) return;
  // The label's own colour is kept the first time, before it can be painted red. Read later, it
  // might be the red itself, and the price would never turn back.
  if (!PayResetPriceColor) PayResetPriceColor = RefreshItemCount->Color;
  // Holding exactly the price is enough: 10 of 10 keeps the normal colour, 9 of 10 turns red.
  const bool cannotPay = USER::Inventory()->GetTotalCount(type->PayItemID, eStorageType::All) < type->PayItemCount;
  RefreshItemCount->Color = cannotPay ? GameColor::NotEnoughItem : *PayResetPriceColor;
}

void UIWindowShop::UpdateItemList() {
  DataList.clear();
  const std::string typeID = ShopTypeID();
  // A shop with a saved state shows the stock stored there. Otherwise the offers come from the
  // data table, each with the player's record if there is one and with the bare item ID if not.
  if (const auto saved = USER::Shop()->GetType(typeID)) {
    for (const auto& entry : saved->ItemList) DataList.push_back(ShopLayoutItemData::Create(typeID, entry));
  } else {
    for (const auto& id : SHOP_ITEM_LIST_INFO::GetShopItemIDList(typeID)) {
      const auto record = USER::Shop()->GetItem(typeID, id, false);
      DataList.push_back(record ? ShopLayoutItemData::Create(typeID, record) : ShopLayoutItemData::Create(typeID, id));
    }
  }
  Sort();
}

void UIWindowShop::Sort() {
  InitList(0, true, false);
  RebuildLayoutGroups();
}

void UIWindowShop::PlayLoading() {
  for (const auto& cell : LayoutItemList) cell->PlayLoading();
}

void UIWindowShop::UpdateWait() {
  for (const auto& cell : LayoutItemList) cell->UpdateWait();
}

void UIWindowShop::OnPayReset() {
  const auto type = ShopTypeData();
  if (!type) return;
  // Copied now because the answer arrives later, when another tab may be current. The price shown
  // in the question is then also the price taken, from the shop it was asked about.
  const std::string typeID = type->ShopTypeID, payID = type->PayItemID;
  const int payCount = type->PayItemCount;
  MESSAGE::Show(eMessageType::UseItem, STRING::Get("TXT_SHOP_PAY_RESET"), STRING::Get("TXT_SHOP_PAY_RESET_MSG"),
                Format("{0}|{1}", ITEM_INFO::GetIcon(payID), payCount),
                {this, [this, typeID, payID, payCount](eMessageResultType answer) {
                   if (answer != eMessageResultType::OK) return;
                   // Payment comes first and its failure ends the matter, so the stock is renewed
                   // only once the price is taken. The save follows both steps and holds the
                   // payment together with the new stock.
                   if (!USER::UseStack(payID, payCount, 0, eStorageType::All)) {
                     NOTICE::Show(STRING::Get("TXT_NOT_ENOUGHT_MAT"), 0, 0, 4);
                     return;
                   }
                   USER::Shop()->OnPayReset(typeID);
                   USER::SAVE(true);
                   UpdateInfo();
                   NOTICE::Show(STRING::Get("TXT_SHOP_PAY_RESET_COMPLETE"), 0, 0, 4);
                 }});
}

// A purchase may have spent the item that pays for a reset, so that price is recoloured before the
// listeners hear which item changed.
void UIWindowShop::OnBuyResult(const std::string& itemID) {
  UpdatePayResetPrice();
  UpdateEvent(itemID);
}
