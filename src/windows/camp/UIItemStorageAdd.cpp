#include "windows/camp/UIItemStorageAdd.h"

#include "data/common/SpriteInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/UserShop.h"
#include "player/online/IAP.h"
#include "ui/NOTICE.h"
#include "windows/camp/UIItemTimer.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(UIItemStorageAdd);

namespace {

constexpr const char* kOffers[] = {"8S1001", "8S1002", "8S1003"};
constexpr int kOfferCount = 3;
constexpr float kDescLine = 24;

}  // namespace

void UIItemStorageAdd::Describe(Schema<UIItemStorageAdd>& schema) {
  FIELDS(Title, Icon, Desc, BtnCash, BtnCashText, Purchased, DescRect, Wait);
  OPERATIONS(OnBuy, OnConfirm, OnDone);
}

void UIItemStorageAdd::Set(Shared<UserNPC> userData, Callback<> upgradeCallback) {
  Util::SetActive(BtnCash, false);
  Util::SetActive(Purchased, false);
  Util::SetActive(DescRect, false);
  UserData = std::move(userData);
  UpgradeCallback = std::move(upgradeCallback);
  ShownGrade = UserData ? UserData->Grade : -1;
  if (!UserData) return;
  const int grade = std::max(UserData->Grade, 0);
  CurData = SHOP_ITEM_INFO::Get(kOffers[std::min(grade, kOfferCount - 1)]);
  if (!CurData) return;
  if (Title) Title->Text = STRING::Get(CurData->Name);
  SPRITE_INFO::SetSprite(Icon, CurData->Icon, true, 70, 120);
  if (Desc) {
    Desc->Text = STRING::Get(CurData->DECS);
    Util::SetActive(DescRect, true);
    if (DescRect) {
      DescRect->RebuildLayout();
      DescRect->SetSize({DescRect->Size().x, static_cast<float>(Desc->LineCount()) * kDescLine});
    }
  }
  if (grade < kOfferCount) {
    Util::SetActive(BtnCash, true);
    PriceWaiter.Stop();
    if (!ShowPrice()) PriceWaiter = StartRoutine(WaitForPrice());
  } else {
    Util::SetActive(Purchased, true);
  }
  UpdateWait();
}

bool UIItemStorageAdd::ShowPrice() {
  const std::string price = CurData ? IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(CurData)) : std::string();
  // Until the store answers it has no price to give, and the button says that it is asking.
  if (BtnCashText) BtnCashText->Text = price.empty() ? STRING::Get("TXT_SHOP_LOADING") : price;
  return !price.empty();
}

Routine UIItemStorageAdd::WaitForPrice() {
  co_await Until{
      [this] { return IAP::IsInitialized() && !IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(CurData)).empty(); }};
  ShowPrice();
}

void UIItemStorageAdd::UpdateWait() {
  if (Wait) {
    const bool waiting = GameUtil::IsWaitShop();
    Util::SetActive(Wait->NodeRef(), waiting);
    Wait->Set(waiting);
  }
  // The end of a wait may be a payment that went through.
  Refresh();
}

// Booking the purchase is what extends the storage, whenever the store's answer comes: at once, after a payment that
// was put off, or at the next start. The page only follows the grade.
void UIItemStorageAdd::OnBuy() {
  if (!UserData || !CurData || UserData->IsUpgradeMax()) return;
  GameUtil::BuyShop(CurData, "NONE", USER::Shop()->GetKey("NONE"), {this, [this](bool) { Refresh(); }});
}

void UIItemStorageAdd::Refresh() {
  if (!UserData || UserData->Grade == ShownGrade) return;
  BgManager::UpdateNPC(UserData->ID, false);
  USER::SAVE(true);
  UpgradeCallback();
  Set(UserData, UpgradeCallback);
}

void UIItemStorageAdd::OnConfirm() {
  if (Wait && Wait->Value) NOTICE::Show(STRING::Get("TXT_AWAITING_PURCHASE"));
}

void UIItemStorageAdd::OnDone() { NOTICE::Show(STRING::Get("TXT_SHOP_DONE")); }
