#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/services/Services.h"
#include "foundation/GameColor.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/online/IAP.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/shop/UIWindowShopConfirm.h"

namespace {

class ShopWindow : public GameTest {
 protected:
  static int Owned(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, eStorageType::All); }

  // Through the trading post in the camp.
  Ref<UIWindowShop> OpenShop() {
    GameUtil::OnFunction(eFunction::BC_Shop, "2007");
    Step(2);
    const auto shop = UIWindowManager::Find<UIWindowShop>();
    EXPECT_TRUE(shop && shop->IsShow());
    return shop;
  }

  static Ref<LayoutItemShop> Cell(const Ref<UIWindowShop>& shop, std::string_view offerID) {
    for (const auto& cell : shop->LayoutItemList) {
      if (cell->ItemData && cell->ItemData->ShopItemID == offerID) return cell;
    }
    return {};
  }
};

TEST_F(ShopWindow, AnItemPurchaseByTouchesPaysOnceAndGrantsOnce) {
  EnterWorld();
  const int tokens = Owned("70001"), medkits = Owned("62001");
  GameUtil::AddItem("70001", 12, 0);
  const auto shop = OpenShop();
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_SUPPLIES")));
  ASSERT_TRUE(Cell(shop, "Medkit"));

  TapControl("BtnItem");
  Step(2);
  const auto confirm = UIWindowManager::Find<UIWindowShopConfirm>();
  ASSERT_TRUE(confirm->IsShow());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_CONFIRM_TITLE")));
  // A second touch lands on a closed sheet and answers nobody.
  const Vec2 buy = GuiProbe::Locate("Foot/Item");
  Tap(buy);
  Tap(buy);
  Step(4);
  EXPECT_FALSE(confirm->IsShow());
  EXPECT_EQ(Owned("70001"), tokens);
  EXPECT_EQ(Owned("62001"), medkits + 1);
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());

  // Now short of the price: it is drawn red, and the touch is refused before anything is asked.
  const auto cell = Cell(shop, "Medkit");
  EXPECT_TRUE(cell->NotEnought);
  TapControl("BtnItem");
  Step(2);
  EXPECT_FALSE(confirm->IsShow());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_E_SHOP_02")));
  EXPECT_EQ(Owned("62001"), medkits + 1);
}

TEST_F(ShopWindow, ARefusedPurchasePaysNothing) {
  EnterWorld();
  GameUtil::AddItem("70001", 20, 0);
  const int tokens = Owned("70001"), medkits = Owned("62001");
  OpenShop();
  const auto confirm = UIWindowManager::Find<UIWindowShopConfirm>();

  // The back key, then the close button.
  for (const char* refusal : {"", "UIWindowShopConfirm/Close"}) {
    TapControl("BtnItem");
    Step(2);
    ASSERT_TRUE(confirm->IsShow());
    *refusal ? TapControl(refusal) : TapKey("Escape");
    Step(3);
    EXPECT_FALSE(confirm->IsShow()) << refusal;
  }
  EXPECT_EQ(Owned("70001"), tokens);
  EXPECT_EQ(Owned("62001"), medkits);
  EXPECT_TRUE(UIWindowManager::IsShow<UIWindowShop>());

  // A store purchase turned down on the store's own sheet ends its wait and books nothing.
  TapControl("BtnCash");
  Step(2);
  ASSERT_TRUE(confirm->IsShow());
  TapControl("Foot/Cash");
  Step(3);
  EXPECT_TRUE(GuiProbe::Shows("No real money is charged"));
  TapControl("Cancel");
  Step(4);
  EXPECT_FALSE(GameUtil::IsWaitShop());
  EXPECT_EQ(USER::Shop()->GetBuyedItem("StarterPack", false), nullptr);
}

TEST_F(ShopWindow, AnOfferSoldOnceIsRefusedAfterItsPurchase) {
  EnterWorld();
  ASSERT_TRUE(StepUntil(IAP::IsInitialized));
  const auto shop = OpenShop();
  const auto pack = Cell(shop, "StarterPack");
  ASSERT_TRUE(pack);
  EXPECT_TRUE(GuiProbe::Shows(IAP::GetProductPrice("duskward.starter")));

  TapControl("BtnCash");
  Step(2);
  TapControl("Foot/Cash");
  Step(3);
  TapControl("Buy now");
  ASSERT_TRUE(StepUntil([] { return !GameUtil::IsWaitShop(); }));
  Step(2);
  const auto bought = Cell(shop, "StarterPack");
  ASSERT_TRUE(bought);
  EXPECT_TRUE(bought->IsDone);
  EXPECT_TRUE(bought->Purchased->IsActiveInTree());
  EXPECT_FALSE(bought->BtnCash->GetNode().IsActiveInTree());
  EXPECT_TRUE(GuiProbe::Shows("1/1"));
  const int rucksacks = Owned("26001");
  EXPECT_EQ(rucksacks, 1);

  // Neither the cell nor the player state will sell it again.
  TapControl("Purchased");
  Step(2);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_DONE")));
  std::vector<bool> answers;
  GameUtil::BuyShop(SHOP_ITEM_INFO::Get("StarterPack"), "Supplies", 0,
                    {Unowned, [&](bool ok) { answers.push_back(ok); }});
  Step(4);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowShopConfirm>());
  EXPECT_EQ(Owned("26001"), rucksacks);
}

TEST_F(ShopWindow, ReopeningKeepsTheTabAndATimedShopShowsItsCountdown) {
  EnterWorld();
  const auto shop = OpenShop();
  ASSERT_GE(shop->Types.size(), 2u);
  shop->Types[1]->OnClick();
  Step(2);
  EXPECT_EQ(shop->ShopTypeID(), "Caravan");
  EXPECT_TRUE(GuiProbe::Shows(Format("{0} (0/6)", STRING::Get("TXT_SHOP_CARAVAN"))));
  shop->Close();
  Step(2);
  OpenShop();
  EXPECT_EQ(shop->ShopTypeID(), "Caravan");
  EXPECT_EQ(shop->DataList.size(),
            USER::Shop()->GetType("Caravan") ? USER::Shop()->GetType("Caravan")->ItemList.size() : 4u);
}

TEST_F(ShopWindow, APaidRestockTakesItsPriceOnceAndIsRefusedWithoutIt) {
  EnterWorld();
  ASSERT_TRUE(StepUntil([] { return USER::Shop()->GetType("Caravan") != nullptr; }));
  const auto shop = OpenShop();
  shop->Types[1]->OnClick();
  Step(2);
  const int64_t end = USER::Shop()->GetType("Caravan")->EndTime;
  const int tokens = Owned("70001");
  ASSERT_LT(tokens, 5);
  // Its price is red while it cannot be paid, as an offer's is, and dark on the button once it can.
  EXPECT_EQ(shop->RefreshItemCount->Color, GameColor::NotEnoughItem);

  TapControl("PayReset");
  Step(2);
  TapControl("x5");
  Step(3);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_NOT_ENOUGHT_MAT")));
  EXPECT_EQ(Owned("70001"), tokens);
  EXPECT_EQ(USER::Shop()->GetType("Caravan")->EndTime, end);

  GameUtil::AddItem("70001", 5, 0);
  shop->Types[1]->OnClick();
  Step(2);
  EXPECT_NE(shop->RefreshItemCount->Color, GameColor::NotEnoughItem);
  TapControl("PayReset");
  Step(2);
  TapControl("x5");
  Step(3);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_SHOP_PAY_RESET_COMPLETE")));
  EXPECT_EQ(Owned("70001"), tokens);
  EXPECT_GE(USER::Shop()->GetType("Caravan")->EndTime, end);
  EXPECT_EQ(shop->DataList.size(), USER::Shop()->GetType("Caravan")->ItemList.size());
}

// The count of a single offer stands by its picture, clear of the line that says what will be had under it, as
// "10" by the scrap of the caravan's "Scrap x10", which stood on that line's letters.
TEST_F(ShopWindow, TheConfirmationsCountStandsClearOfItsLine) {
  EnterWorld();
  const auto confirm = UIWindowManager::Find<UIWindowShopConfirm>();
  int counted = 0;
  for (const auto& offer : SHOP_ITEM_INFO::All()) {
    if (SHOP_ITEM_INFO::GetCountStr(offer).empty()) continue;
    SCOPED_TRACE(offer->ShopItemID);
    confirm->Show(offer, {});
    Step(2);
    ASSERT_TRUE(confirm->IsShow());
    const Rect2 count = GuiProbe::InkOf(*confirm->ItemCount), line = GuiProbe::InkOf(*confirm->ItemDesc);
    EXPECT_FALSE(count.Overlaps(line)) << count.y << " to " << count.Top() << " over " << line.y << " to "
                                       << line.Top();
    ++counted;
    confirm->Close();
    Step(2);
  }
  EXPECT_GT(counted, 0);
}

// The terms of service shown in Korean under a store purchase stand inside the frame, beside the price and clear of
// it, where they lay on the frame's bottom edge and its corner mark.
TEST_F(ShopWindow, TheTermsStandInsideTheFrameBesideThePrice) {
  EnterWorld();
  USER::Option()->Language = eLanguage::KOR;
  const auto confirm = UIWindowManager::Find<UIWindowShopConfirm>();
  for (const char* offerID : {"Tokens", "StarterPack"}) {
    SCOPED_TRACE(offerID);
    confirm->Show(SHOP_ITEM_INFO::Get(offerID), {});
    Step(2);
    ASSERT_TRUE(confirm->TermOfService->IsActiveInTree());
    const Ref<GuiRect> frame = confirm->Body->Get<GuiRect>();
    const Rect2 bounds = frame->ScreenBounds(), price = confirm->BtnCash->GetNode().Get<GuiRect>()->ScreenBounds();
    const float unit = bounds.width / frame->Size().x;
    const Rect2 terms = GuiProbe::InkOf(*confirm->TermOfService->Get<GuiLabel>());
    EXPECT_GE(terms.y, bounds.y + 20 * unit) << "on the frame's bottom edge";
    EXPECT_GE(terms.x, bounds.x + 20 * unit) << "on the frame's corner mark";
    EXPECT_FALSE(terms.Overlaps(price)) << "over the price";
    EXPECT_FALSE(confirm->TermOfService->Get<GuiLabel>()->Overflows());
    confirm->Close();
    Step(2);
  }
}

}  // namespace
