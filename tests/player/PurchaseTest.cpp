/*
 * Follows purchases from the store's window to the player's goods and checks that a paid one is
 * granted exactly once, whatever interrupts it. BuyIAP opens the window, the result goes to the
 * handler given to CreateIAP, and the buyer's listener fills the answers list. The store's ledger
 * and the game's save are separate files, so a process can die with one written and the other not.
 * After a Restart the store must be opened again before purchases still owed can arrive.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/shop/ShopItemInfo.h"
#include "engine/services/ServiceScreens.h"
#include "engine/services/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/online/IAP.h"
#include "support/EngineTest.h"
#include "support/GuiProbe.h"
#include "support/TableRows.h"

using testing::ElementsAre;

namespace {

constexpr int kTokensInAPack = 200;

// The two files that a purchase writes, as a killed process leaves them.
struct Disk {
  static constexpr std::string_view kLedger = "services/store.json";

  // Load comes last, so that the preferences in memory are those of the file just written and not
  // of the run before.
  void PutBack() const {
    ASSERT_TRUE(Profile::Write(Preferences::FileName, Save));
    ASSERT_TRUE(Profile::Write(kLedger, Ledger));
    Preferences::Load();
  }

  // Both members read their file on construction, so making a Disk is taking the snapshot. Giving
  // both values instead builds a mixed state.
  std::string Save = Profile::Read(Preferences::FileName).value_or("{}");
  std::string Ledger = Profile::Read(kLedger).value_or("{}");
};

class PurchaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenStore();
  }

  void OpenStore(IAPManager::Handler handler = SHOP_ITEM_INFO::OnPurchaser) {
    IAPManager::CreateIAP(handler);
    ASSERT_TRUE(StepUntil(IAP::IsInitialized));
    // Purchases left over from an earlier run get these frames to arrive; tests count the packs
    // right after this call.
    Step(2);
  }

  Callback<bool> Listener() {
    // Appending, not overwriting, lets a test see the number and the order of the answers.
    return {Unowned, [this](bool ok) { answers.push_back(ok); }};
  }

  // From the moment at which the player has agreed to the price.
  void StartBuying(const std::string& id) {
    // Buying starts with the shop already waiting, so each test can check whether the result ends
    // that wait.
    GameUtil::SetWaitShop(true);
    SHOP_ITEM_INFO::BuyIAP(id, "NONE", 0, Listener());
    Step(2);
  }

  void Buy(const std::string& id, std::string_view choice = "Buy now") {
    StartBuying(id);
    TapControl(choice);
    Step(4);
  }

  // Those received, and those that the world will hand over when it starts.
  static int Packs() {
    const auto& owed = USER::Data()->RestoreDatas;
    // 400 tokens held and one "Tokens" entry owed make 3 packs. The division drops a part of a
    // pack.
    return USER::Inventory()->GetTotalCount("70001", eStorageType::All) / kTokensInAPack +
           static_cast<int>(std::count(owed.begin(), owed.end(), "Tokens"));
  }

  std::vector<bool> answers;
};

TEST_F(PurchaseTest, ACompletedPurchaseIsGrantedOnceHoweverOftenItIsDelivered) {
  StartBuying("Tokens");
  EXPECT_TRUE(GuiProbe::Shows("No real money is charged"));
  EXPECT_TRUE(GuiProbe::Shows(IAP::GetProductPrice("duskward.tokens")));
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());
  TapControl("Buy now");
  Step(4);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(GameUtil::IsWaitShop());
  EXPECT_TRUE(USER::Data()->RestoreDatas.empty());

  // Delivers the recorded transaction a second time. Its ID is known, so the count stays at 1,
  // while the new purchase below has its own ID and makes it 2.
  SHOP_ITEM_INFO::OnPurchaser(PurchaseResult::Complete,
                              {"duskward.tokens", USER::Shop()->BuyedCashes.at(0).TransactionID});
  EXPECT_EQ(Packs(), 1);
  Buy("Tokens");
  EXPECT_EQ(Packs(), 2);
}

TEST_F(PurchaseTest, ADeferredPurchaseKeepsTheShopWaitingEvenThroughAnotherPurchase) {
  Buy("Tokens", "Buy later");
  GameUtil::BuyShop(SHOP_ITEM_INFO::Get("Airdrop"), "Supplies", 0, Listener());
  // The deferred purchase answers false at once and the other offer answers true, but that success
  // must not end the wait for the first.
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_TRUE(GameUtil::IsWaitShop());
  EXPECT_EQ(Packs(), 0);

  ASSERT_TRUE(StepUntil([] { return !GameUtil::IsWaitShop(); }, 60));
  EXPECT_EQ(Packs(), 1);
  // The late arrival brings the pack and ends the wait without a third answer.
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(PurchaseTest, EveryRefusalIsAnsweredAndEndsTheWait) {
  const std::function<void()> refusals[] = {[&] { Buy("Tokens", "Cancel"); },
                                            [&] { StartBuying("Medkit"); },  // not in the store's catalogue
                                            [&] { GameUtil::BuyShop({}, "Supplies", 0, Listener()); },
                                            [&] {
                                              // This case has to stay last, because nothing
                                              // switches the fault off again.
                                              Services::SetFault(Service::Store, ServiceFault::Fail);
                                              StartBuying("Tokens");
                                            }};
  for (const auto& refuse : refusals) {
    answers.clear();
    refuse();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(GameUtil::IsWaitShop());
  }
  EXPECT_EQ(Packs(), 0);
}

TEST_F(PurchaseTest, AnOfferThatIsBoughtOnceIsRefusedBeforeItIsPaidAgain) {
  UseRows(
      "ShopItemInfo: [{ShopItemID: Gift, Name: TXT_ITEM_70001, Only: true, PriceType: AD, Item1ID: [70001, 0, 200]}]");
  // The offer gives 200 of item 70001, which Packs counts as one pack; being an Only offer, it
  // refuses the second round.
  for (int i = 0; i < 2; ++i) GameUtil::BuyShop(SHOP_ITEM_INFO::Get("Gift"), "NONE", 0, Listener());
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Packs(), 1);
}

TEST_F(PurchaseTest, WhereverTheProcessDiesAPaidPurchaseIsGrantedExactlyOnce) {
  for (const std::string_view choice : {"Buy now", "Buy later"}) {
    const int before = Packs();
    StartBuying("Tokens");
    // The first death comes before the player chooses: nothing is paid, so no pack may be added.
    std::vector<std::pair<Disk, int>> deaths{{Disk(), before}};
    TapControl(choice);
    for (int frame = 0; frame < 4; ++frame, Step()) {
      const Disk disk;
      // Once the ledger differs from the unpaid one, the purchase is on record, and every later
      // start must end with one pack more.
      if (disk.Ledger != deaths.front().first.Ledger) deaths.push_back({disk, before + 1});
    }
    // Paid, and dead before the game has saved anything of it.
    ASSERT_THAT(deaths.at(1).first.Ledger, testing::HasSubstr("duskward.tokens"));
    // Joins the save from before the payment with the ledger from after it.
    deaths.push_back({{deaths[0].first.Save, deaths[1].first.Ledger}, before + 1});

    for (const auto& [disk, packs] : deaths) {
      Restart(60);
      disk.PutBack();
      // The first start has to deliver what is owed; the second shows that the same purchase is
      // not granted again.
      for (int start = 0; start < 2; ++start, Restart(60)) {
        OpenStore();
        EXPECT_EQ(Packs(), packs) << choice << disk.Ledger;
      }
    }
    OpenStore();
    // Once granted and saved, the purchase is confirmed and leaves the ledger.
    EXPECT_THAT(Disk().Ledger, Not(testing::HasSubstr("duskward.tokens")));
  }
}

TEST_F(PurchaseTest, APurchaseThatCouldNotBeSavedIsNotConfirmed) {
  StartBuying("Tokens");
  const std::string save = Profile::PathOf(Preferences::FileName);
  std::filesystem::remove(save);
  // A directory with something in it stands where the save belongs, so the file cannot be written.
  // The real file has to go first, or the directory could not be made.
  std::filesystem::create_directories(save + "/in the way");
  TapControl("Buy now");
  Step(4);
  ExpectError(Preferences::FileName);
  std::filesystem::remove_all(save);
  // Still in the ledger, so the store can deliver it again.
  EXPECT_THAT(Disk().Ledger, testing::HasSubstr("duskward.tokens"));
}

TEST_F(PurchaseTest, AStorageExtensionThatArrivesAfterARestartStillExtendsTheStorage) {
  Buy("8S1001", "Buy later");
  Restart();
  OpenStore();
  EXPECT_EQ(USER::GetNPCGrade("2003-1"), 1);
  Restart();
  OpenStore();
  // The store has been opened twice since the purchase, yet the extension is listed only once.
  EXPECT_THAT(USER::Data()->RestoreDatas, ElementsAre("8S1001"));
}

TEST_F(PurchaseTest, AnOfferKnowsItsShop) {
  EXPECT_EQ(GameUtil::GetShopTypeID("Medkit"), "Supplies");
  EXPECT_EQ(GameUtil::GetShopTypeID("Scrap"), "Caravan");
  // An offer that belongs to no shop gives an empty ID.
  EXPECT_EQ(GameUtil::GetShopTypeID("8S1001"), "");
}

}  // namespace
