#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "journeys/WindowJourney.h"
#include "player/GameUtil.Shop.h"
#include "player/UserShop.h"
#include "player/online/IAP.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/shop/UIWindowShopConfirm.h"

namespace {

constexpr const char *kTokens = "70001", *kBeans = "60001";

class WindowShop : public WindowJourney {
 protected:
  static Ref<UIWindowShop> Shop() { return UIWindowManager::Find<UIWindowShop>(); }
  static Ref<LayoutItemShop> Cell(std::string_view offerID) {
    for (const auto& cell : Shop()->LayoutItemList) {
      if (cell->ItemData && cell->ItemData->ShopItemID == offerID) return cell;
    }
    return {};
  }
  static int Bought(const std::string& offerID) {
    const auto item = USER::Shop()->GetItem("Caravan", offerID, false);
    return item ? item->BuyCount() : 0;
  }
  // A touch on the price of that offer, as it shows in the list.
  void TapPrice(std::string_view offerID) {
    const auto cell = Cell(offerID);
    ASSERT_TRUE(cell) << offerID << " is not on sale";
    const auto point = GuiProbe::TouchPointOf(cell->BtnItem);
    ASSERT_TRUE(point) << offerID << " has no price to touch";
    Tap(*point);
    Step(2);
  }
};

// The caravan's beans bought to their limit with double taps and a back key in between, then a paid restock that
// offers them anew: each purchase pays once and grants once.
TEST_F(WindowShop, AnOfferIsBoughtToItsLimitAndAPaidRestockOffersItAgain) {
  EnterWorld();
  ASSERT_TRUE(StepUntil([] { return USER::Shop()->GetType("Caravan") != nullptr; }));
  USER::AddItem(kTokens, 40, 0);
  const int tokens = Owned(kTokens), beans = Owned(kBeans);

  // The trading post opens the shop, and from then on the field's shop button does too.
  GoToCamp();
  UseNPC("2007");
  ASSERT_TRUE(Opens<UIWindowShop>());
  TapControl("UIWindowShop/Close");
  ASSERT_TRUE(Closes<UIWindowShop>());
  TapControl("UIWindowWorldHud/Shop");
  ASSERT_TRUE(Opens<UIWindowShop>());
  TapControl(STRING::Get("TXT_SHOP_CARAVAN"));
  Step(2);
  ASSERT_EQ(Shop()->ShopTypeID(), "Caravan");
  Screenshot("Shop_Caravan");
  ExpectCleanTexts();

  // The back key on the sheet buys nothing.
  TapPrice("Beans");
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowShopConfirm>());
  TapKey("Escape");
  ASSERT_TRUE(Closes<UIWindowShopConfirm>());
  EXPECT_TRUE(UIWindowManager::IsShow<UIWindowShop>());
  EXPECT_EQ(Owned(kTokens), tokens);

  // Twice, each time with a double tap on the sheet's buy button.
  for (int bought = 1; bought <= 2; ++bought) {
    TapPrice("Beans");
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowShopConfirm>());
    const Vec2 buy = GuiProbe::Locate("Foot/Item");
    Tap(buy);
    Tap(buy);
    ASSERT_TRUE(Closes<UIWindowShopConfirm>());
    Step(4);
    EXPECT_EQ(Bought("Beans"), bought);
    EXPECT_EQ(Owned(kTokens), tokens - 6 * bought);
    EXPECT_EQ(Owned(kBeans), beans + 3 * bought);
  }
  Screenshot("Shop_BeansSoldOut");
  // At the limit the offer says so, and a touch on it asks nothing.
  const auto sold = Cell("Beans");
  ASSERT_TRUE(sold && sold->Purchased->IsActiveInTree());
  EXPECT_FALSE(sold->BtnItem->GetNode().IsActiveInTree());
  Tap(GuiProbe::TouchPointOf(sold->Purchased->Get<GuiControl>()).value());
  Step(3);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_DONE")));
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowShopConfirm>());
  EXPECT_EQ(Owned(kTokens), tokens - 12);
  EXPECT_EQ(Owned(kBeans), beans + 6);

  // A restock paid with five tokens, the answer tapped twice: taken once, and the beans are back on sale.
  TapControl("PayReset");
  Step(2);
  const Vec2 pay = GuiProbe::Locate("x5");
  Tap(pay);
  Tap(pay);
  Step(3);
  Screenshot("Shop_RestockAnswered");
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_PAY_RESET_COMPLETE")));
  EXPECT_EQ(Owned(kTokens), tokens - 12 - 5);
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowItemInfo>()) << "the second touch opened the offer beneath the answer";
  ASSERT_TRUE(Cell("Beans"));
  EXPECT_EQ(Bought("Beans"), 0);
  TapPrice("Beans");
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowShopConfirm>());
  TapControl("Foot/Item");
  ASSERT_TRUE(Closes<UIWindowShopConfirm>());
  Step(4);
  EXPECT_EQ(Owned(kTokens), tokens - 12 - 5 - 6);
  EXPECT_EQ(Owned(kBeans), beans + 9);
  Screenshot("Shop_Restocked");
  ExpectCleanTexts();

  Restart();
  Launch();
  EXPECT_EQ(Owned(kTokens), tokens - 23);
  EXPECT_EQ(Owned(kBeans), beans + 9);
}

// Tokens bought from the store with the payment put off arrive once the payment goes through, once, and the next start
// hands nothing over a second time.
TEST_F(WindowShop, TokensPaidLaterArriveOnceWhenThePaymentGoesThrough) {
  EnterWorld();
  ASSERT_TRUE(StepUntil(IAP::IsInitialized));
  GoToCamp();
  UseNPC("2007");
  ASSERT_TRUE(Opens<UIWindowShop>());
  const int tokens = Owned(kTokens);
  const auto cell = Cell("Tokens");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->BtnCashText->Text, IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(cell->ItemData)));
  Tap(GuiProbe::TouchPointOf(cell->BtnCash).value());
  ASSERT_TRUE(Opens<UIWindowShopConfirm>());
  const Vec2 cash = GuiProbe::Locate("Foot/Cash");
  Tap(cash);
  Tap(cash);
  ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows("Buy later"); }, 3));
  TapControl("Buy later");
  Step(4);
  EXPECT_TRUE(GameUtil::IsWaitShop());
  EXPECT_EQ(Owned(kTokens), tokens);
  Screenshot("Shop_Awaiting");
  ASSERT_TRUE(StepUntil([] { return !GameUtil::IsWaitShop(); }, 30)) << "the payment went through";
  Step(4);
  EXPECT_EQ(Owned(kTokens), tokens + 200);

  Restart();
  EnterWorld();
  Wait(2);
  EXPECT_EQ(Owned(kTokens), tokens + 200);
}

}  // namespace
