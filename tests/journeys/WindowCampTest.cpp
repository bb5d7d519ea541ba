#include "data/items/ItemInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Util.Scene.h"
#include "journeys/WindowJourney.h"
#include "player/GameUtil.Shop.h"
#include "player/UserNPC.h"
#include "player/UserShop.h"
#include "player/online/IAP.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/camp/UIItemStorageAdd.h"
#include "windows/camp/UIItemTimer.h"
#include "windows/camp/UIWindowBaseNPC.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowNPC_Cooking.h"
#include "windows/camp/UIWindowNPC_Drone.h"
#include "windows/camp/UIWindowNPC_StatObject.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/camp/UIWindowNPC_TW.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/camp/UIWindowRepair.h"
#include "windows/inventory/UIWindowInventory_Overlay.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/shop/UIWindowShopConfirm.h"

namespace {

constexpr const char *kCloth = "50003", *kPowder = "50005", *kScrap = "50001", *kFish = "51002", *kWood = "50002",
                     *kGrenade = "40001", *kDish = "60002";
constexpr const char *kStorage = "2003", *kCampfire = "2002", *kWorkshop = "2004", *kExtension = "2003-1";

class WindowCamp : public WindowJourney {
 protected:
  static int Carried(const std::string& itemID) {
    return USER::Inventory()->GetTotalCount(itemID, eStorageType::Inventory);
  }
  static int Stored(const std::string& itemID) {
    return USER::Inventory()->GetTotalCount(itemID, eStorageType::Storage);
  }
  static Ref<UIWindowNPC_Storage> Storage() { return UIWindowManager::Find<UIWindowNPC_Storage>(); }
  static bool IsShown(AnyNode node) { return node && node->IsActiveInTree(); }
  // Whatever the upgrades of that facility still want.
  static void Stock(const std::string& npcID) {
    for (int grade = 0; grade < 5; ++grade) {
      if (const auto row = NPC_UPGRADE_INFO::Get(npcID, grade)) {
        for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) USER::AddItem(itemID, count, 0);
      }
    }
  }
  // A touch on the backpack beside the storage, which stores what it touches.
  void StoreFromBackpack(const std::string& itemID) {
    const auto backpack = UIWindowManager::Find<UIWindowInventory_Overlay>();
    ASSERT_TRUE(backpack && backpack->IsShow());
    const auto cell = std::ranges::find_if(backpack->LayoutItemList,
                                           [&](const auto& c) { return c && c->Data && c->Data->ID == itemID; });
    ASSERT_NE(cell, backpack->LayoutItemList.end()) << itemID << " is not in the backpack";
    backpack->scrollRect()->Reveal((*cell)->MyRect());
    Step(2);
    const auto at = GuiProbe::TouchPointOf((*cell)->Btn);
    ASSERT_TRUE(at) << itemID;
    Tap(*at);
    Step(2);
  }
  // A tab or entry whose label goes on with a count.
  void TapTextStartingWith(const std::string& start) {
    const auto texts = GuiProbe::VisibleTexts();
    const auto text = std::ranges::find_if(texts, [&](const std::string& t) { return t.starts_with(start); });
    ASSERT_NE(text, texts.end()) << start;
    TapControl(*text);
  }
  // Every shown cell holds something, and each stored or carried item is shown once.
  template <typename Cell>
  static void ExpectNoSpentStack(const std::vector<Ref<Cell>>& cells) {
    std::set<int64_t> shown;
    for (const auto& cell : cells) {
      if (!cell || !cell->Data) continue;
      EXPECT_GT(cell->Data->Count(), 0) << cell->Data->ID;
      EXPECT_TRUE(shown.insert(cell->Data->Key()).second) << cell->Data->ID << " shows twice";
      EXPECT_EQ(USER::Inventory()->GetItem(cell->Data->Key()), cell->Data) << cell->Data->ID << " is no longer owned";
    }
  }
};

// Materials are stored by touches on the backpack beside the storage, and spent from there by the campfire and the
// workshop; the storage is then upgraded to its maximum, and reopened with the backpack: everything adds up.
TEST_F(WindowCamp, StoredMaterialsAreCookedAndCraftedAndTheStorageIsUpgradedToItsMaximum) {
  EnterWorld();
  for (const auto& [itemID, count] : {std::pair{kCloth, 7}, {kPowder, 2}, {kScrap, 2}, {kFish, 1}, {kWood, 1}}) {
    USER::AddItem(itemID, count, 0);
  }
  USER::AddItem(kGrenade, 2, 0);
  const int cloth = Owned(kCloth), powder = Owned(kPowder), scrap = Owned(kScrap), fish = Owned(kFish),
            wood = Owned(kWood), grenades = Owned(kGrenade), dishes = Owned(kDish);
  GoToCamp();

  UseNPC(kStorage);
  ASSERT_TRUE(Opens<UIWindowNPC_Storage>());
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowInventory_Overlay>());
  Screenshot("Camp_Storage");
  ExpectCleanTexts();
  for (const char* itemID : {kCloth, kPowder, kFish}) {
    StoreFromBackpack(itemID);
    EXPECT_EQ(Carried(itemID), 0) << itemID;
    EXPECT_EQ(Stored(itemID), Owned(itemID)) << itemID;
  }
  // Grenades go over by their counter, one a touch.
  for (int stored = 1; stored <= 2; ++stored) {
    TapControl("UIWindowInventory_Overlay/Grenade");
    Step(2);
    EXPECT_EQ(Stored(kGrenade), stored);
  }
  EXPECT_EQ(Owned(kGrenade), grenades);
  EXPECT_EQ(Owned(kCloth), cloth);
  Screenshot("Camp_Stored");
  TapControl("UIWindowNPC_Storage/Close");
  ASSERT_TRUE(Closes<UIWindowNPC_Storage>());
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowInventory_Overlay>());

  // The fire grills the stored fish with the carried wood.
  UseNPC(kCampfire);
  ASSERT_TRUE(Opens<UIWindowNPC_Cooking>());
  // The first recipe, the fish, is the chosen one.
  EXPECT_EQ(UIWindowManager::Find<UIWindowNPC_Cooking>()->InfoCooking->Title->Text,
            ITEM_INFO::GetName(ITEM_INFO::Get(kDish), 0, true) + " x1");
  Screenshot("Camp_Cooking");
  ExpectCleanTexts();
  const Vec2 cook = GuiProbe::Locate("Info/Foot/Action");
  Tap(cook);
  Tap(cook);  // a second touch finds nothing left to cook with
  Step(2);
  EXPECT_EQ(Owned(kDish), dishes + 1);
  EXPECT_EQ(Owned(kFish), fish - 1);
  EXPECT_EQ(Owned(kWood), wood - 1);
  TapKey("Escape");
  ASSERT_TRUE(Closes<UIWindowNPC_Cooking>());

  // The workshop makes a grenade of the stored powder and the carried scrap.
  UseNPC(kWorkshop);
  ASSERT_TRUE(Opens<UIWindowProduction>());
  TapTextStartingWith(STRING::Get("TXT_PRODUCT_CONSUMABLES") + " (");
  TapControl(ITEM_INFO::GetName(ITEM_INFO::Get(kGrenade), 0, false) + " x1");
  Screenshot("Camp_Workshop");
  ExpectCleanTexts();
  // A material's card opens over the workshop, and takes the touches there.
  TapControl("Info/Materials/Material1");
  ASSERT_TRUE(Opens<UIWindowItemInfo>());
  Screenshot("Camp_WorkshopMaterial");
  EXPECT_FALSE(IsShown(UIWindowManager::Find<UIWindowItemInfo>()->BtnNode)) << "a card with no actions shows no panel";
  TapControl("UIWindowItemInfo/Close");
  ASSERT_TRUE(Closes<UIWindowItemInfo>());
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowProduction>());
  const Vec2 make = GuiProbe::Locate("Info/Foot/Action");
  Tap(make);
  Tap(make);
  Step(2);
  EXPECT_EQ(Owned(kGrenade), grenades + 1);
  EXPECT_EQ(Owned(kPowder), powder - 2);
  EXPECT_EQ(Owned(kScrap), scrap - 2);
  EXPECT_TRUE(USER::Inventory()->FindAll(kPowder, 0, eStorageType::All).empty()) << "no spent stack is kept";
  TapControl("UIWindowProduction/Close");
  ASSERT_TRUE(Closes<UIWindowProduction>());

  // The storage grows to its maximum, partly paid from what it holds, each upgrade on a double tap; what is spent is
  // exactly the price, and the page goes back to the storage itself.
  std::map<std::string, int> before;
  for (int grade = 0; grade < 5; ++grade) {
    if (const auto row = NPC_UPGRADE_INFO::Get(kStorage, grade)) {
      for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) before.emplace(itemID, Owned(itemID));
    }
  }
  Stock(kStorage);
  for (const auto& wood : USER::Inventory()->FindAll(kWood, 0, eStorageType::Inventory)) {
    ASSERT_TRUE(USER::Inventory()->InventoryToStorage(wood, 1000));
  }
  UseNPC(kStorage);
  ASSERT_TRUE(Opens<UIWindowNPC_Storage>());
  const int slots = Storage()->StorageSlotMax();
  // Beside the backpack the frame keeps clear of it; without it, on the upgrade page, the frame stands in the middle.
  const auto frame = [] { return Storage()->GetNode().FindChild("Frame")->Get<GuiRect>()->ScreenBounds(); };
  const Rect2 screen = Storage()->GetNode().Get<GuiRect>()->ScreenBounds();
  EXPECT_FALSE(frame().Overlaps(UIWindowManager::Find<UIWindowInventory_Overlay>()
                                    ->GetNode()
                                    .FindChild("Panel")
                                    ->Get<GuiRect>()
                                    ->ScreenBounds()));
  EXPECT_LT(frame().Center().x, screen.Center().x - 100);
  TapControl("Menu/Upgrade");
  Step(2);
  EXPECT_NEAR(frame().Center().x, screen.Center().x, 1);
  EXPECT_NEAR(frame().Center().y, screen.Center().y, 1);
  Screenshot("Camp_StorageUpgrade");
  ExpectCleanTexts();
  for (int touches = 0; touches < 6 && !USER::GetNPC(kStorage, true)->IsUpgradeMax(); ++touches) {
    const Vec2 upgrade = GuiProbe::Locate("Info/Foot/Action");
    Tap(upgrade);
    Tap(upgrade);
    Step(2);
  }
  ASSERT_TRUE(USER::GetNPC(kStorage, true)->IsUpgradeMax());
  for (const auto& [itemID, count] : before) EXPECT_EQ(Owned(itemID), count) << itemID;
  EXPECT_GT(Storage()->StorageSlotMax(), slots);
  EXPECT_FALSE(IsShown(Storage()->ItemUpgrade));
  EXPECT_TRUE(Storage()->ItemNPC->IsOn());
  EXPECT_TRUE(IsShown(Storage()->Storage));
  EXPECT_LT(frame().Center().x, screen.Center().x - 100) << "back beside the backpack";
  TapKey("Escape");
  ASSERT_TRUE(Closes<UIWindowNPC_Storage>());

  UseNPC(kStorage);
  ASSERT_TRUE(Opens<UIWindowNPC_Storage>());
  EXPECT_TRUE(Storage()->ItemNPC->IsOn());
  EXPECT_TRUE(IsShown(Storage()->Storage));
  EXPECT_EQ(std::ranges::count_if(Storage()->DataList, [](const auto& row) { return row != nullptr; }),
            USER::Inventory()->ShowStorageCount());
  EXPECT_TRUE(std::ranges::none_of(Storage()->DataList, [](const auto& row) { return row && row->ID == kWood; }));
  EXPECT_EQ(Stored(kCloth), cloth);
  EXPECT_EQ(Stored(kGrenade), 2);
  Screenshot("Camp_StorageReopened");
  ExpectCleanTexts();
  TapControl("UIWindowNPC_Storage/Close");
  ASSERT_TRUE(Closes<UIWindowNPC_Storage>());

  TapControl("UIWindowWorldHud/Backpack");
  ASSERT_TRUE(Opens<UIWindowInventory>());
  ExpectNoSpentStack(UIWindowManager::Find<UIWindowInventory>()->LayoutItemList);
  EXPECT_EQ(Carried(kGrenade), grenades + 1 - 2);
}

// The extensions of a full-grown storage are bought from the store: one at once, one with the payment put off, which
// grows the storage only when the payment has gone through, and the last; each is paid and granted once.
TEST_F(WindowCamp, StorageExtensionsArePaidOnceAndTheDeferredOneGrowsTheStorageWhenItsPaymentCompletes) {
  EnterWorld();
  const Shared<UserNPC> storage = USER::GetNPC(kStorage, true), extension = USER::GetNPC(kExtension, true);
  while (storage->Upgrade()) continue;
  ASSERT_TRUE(StepUntil(IAP::IsInitialized));
  GoToCamp();
  UseNPC(kStorage);
  ASSERT_TRUE(Opens<UIWindowNPC_Storage>());
  TapControl("Menu/Extension");
  ASSERT_TRUE(IsShown(Storage()->StorageAdd->NodeRef()));
  const auto offer = [](int grade) { return SHOP_ITEM_INFO::Get(Format("8S100{0}", grade + 1)); };
  EXPECT_EQ(Storage()->StorageAdd->BtnCashText->Text, IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(offer(0))));
  EXPECT_FALSE(Storage()->StorageAdd->BtnCashText->Text.empty());
  Screenshot("Camp_Extension");
  ExpectCleanTexts();
  const int slots = Storage()->StorageSlotMax();
  const auto slotsAt = [&](int grade) {
    return slots + (grade > 0 ? static_cast<int>(std::array{20, 40, 60}[grade - 1]) : 0);
  };
  // Up to the store's own sheet, where the player says how to pay.
  const auto buy = [&](std::string_view choice) {
    TapControl("Extension/Buy");
    ASSERT_TRUE(Opens<UIWindowShopConfirm>());
    const Vec2 cash = GuiProbe::Locate("Foot/Cash");
    Tap(cash);
    Tap(cash);
    ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows("Buy now"); }, 3));
    TapControl(choice);
    Step(4);
  };

  // The back key on the sheet buys nothing.
  TapControl("Extension/Buy");
  ASSERT_TRUE(Opens<UIWindowShopConfirm>());
  TapKey("Escape");
  ASSERT_TRUE(Closes<UIWindowShopConfirm>());
  EXPECT_FALSE(GameUtil::IsWaitShop());
  EXPECT_EQ(extension->Grade, 0);
  // The back key on the store's own sheet turns the purchase down there, and leaves the storage open.
  TapControl("Extension/Buy");
  ASSERT_TRUE(Opens<UIWindowShopConfirm>());
  TapControl("Foot/Cash");
  ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows("Buy now"); }, 3));
  TapKey("Escape");
  ASSERT_TRUE(StepUntil([] { return !GuiProbe::Shows("Buy now") && !GameUtil::IsWaitShop(); }, 3));
  Step(4);
  EXPECT_TRUE(UIWindowManager::IsShow<UIWindowNPC_Storage>());
  EXPECT_EQ(extension->Grade, 0);
  EXPECT_FALSE(USER::Shop()->GetBuyedItem(offer(0)->ShopItemID, false));

  buy("Buy now");
  EXPECT_EQ(extension->Grade, 1);
  EXPECT_EQ(Storage()->StorageSlotMax(), slotsAt(1));
  EXPECT_EQ(Storage()->StorageAdd->BtnCashText->Text, IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(offer(1))));

  // Put off, the payment leaves the storage as it is, and the gauge over the button says why.
  buy("Buy later");
  EXPECT_EQ(extension->Grade, 1);
  EXPECT_TRUE(GameUtil::IsWaitShop());
  EXPECT_TRUE(IsShown(Storage()->StorageAdd->Wait->NodeRef()));
  TapControl("Extension/Buy/Wait");
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_AWAITING_PURCHASE")));
  Screenshot("Camp_ExtensionAwaited");
  ASSERT_TRUE(StepUntil([&] { return extension->Grade == 2; }, 30)) << "the payment went through";
  Step(2);
  EXPECT_FALSE(GameUtil::IsWaitShop());
  EXPECT_FALSE(IsShown(Storage()->StorageAdd->Wait->NodeRef()));
  EXPECT_EQ(Storage()->StorageSlotMax(), slotsAt(2));

  buy("Buy now");
  EXPECT_EQ(extension->Grade, 3);
  EXPECT_TRUE(IsShown(Storage()->StorageAdd->Purchased));
  EXPECT_FALSE(IsShown(Storage()->StorageAdd->BtnCash));
  EXPECT_EQ(Storage()->StorageSlotMax(), slotsAt(3));
  Screenshot("Camp_ExtensionsBought");
  ExpectCleanTexts();
  for (int grade = 0; grade < 3; ++grade) {
    const auto bought = USER::Shop()->GetBuyedItem(offer(grade)->ShopItemID, false);
    ASSERT_TRUE(bought) << grade;
    EXPECT_EQ(bought->BuyCount(), 1) << grade;
  }

  // The store hands its purchases over again at the next start; they are not granted twice.
  Restart();
  EnterWorld();
  EXPECT_EQ(USER::GetNPC(kExtension, true)->Grade, 3);
  for (int grade = 0; grade < 3; ++grade) {
    EXPECT_EQ(USER::Shop()->GetBuyedItem(offer(grade)->ShopItemID, false)->BuyCount(), 1) << grade;
  }
}

// Each facility in the camp opens its own window at a touch of the action button beside it; one not yet built
// opens its repair, titled with its name, and once repaired, its own window.
TEST_F(WindowCamp, EveryFacilityOpensItsWindowFromItsPlaceInTheCamp) {
  EnterWorld();
  GoToCamp();
  Screenshot("Camp_Yard");
  using Shown = bool (*)();
  const std::vector<std::pair<const char*, Shown>> facilities = {
      {"2001", [] { return UIWindowManager::IsShow<UIWindowNPCBed>(); }},
      {"2002", [] { return UIWindowManager::IsShow<UIWindowNPC_Cooking>(); }},
      {kStorage, [] { return UIWindowManager::IsShow<UIWindowNPC_Storage>(); }},
      {kWorkshop, [] { return UIWindowManager::IsShow<UIWindowProduction>(); }},
      {"2007", [] { return UIWindowManager::IsShow<UIWindowShop>(); }},
      {"2005", [] { return UIWindowManager::IsShow<UIWindowNPC_StatObject>(); }},
      {"2006", [] { return UIWindowManager::IsShow<UIWindowNPC_StatObject>(); }},
      {"2008", [] { return UIWindowManager::IsShow<UIWindowNPC_TW>(); }},
      {"3001", [] { return UIWindowManager::IsShow<UIWindowNPC_Drone>(); }},
  };
  for (const auto& [npcID, shown] : facilities) {
    SCOPED_TRACE(npcID);
    if (USER::GetNPC(npcID, true)->Grade == 0) {
      UseNPC(npcID);
      ASSERT_TRUE(Opens<UIWindowRepair>());
      ExpectCleanTexts();
      // Titled with the facility's name, where it read the name of its only entry.
      EXPECT_EQ(UIWindowManager::Find<UIWindowRepair>()->Title->Text,
                STRING::Get(USER::GetNPC(npcID, true)->Data->NPCName));
      Stock(npcID);
      TapControl("UIWindowRepair/Close");
      ASSERT_TRUE(Closes<UIWindowRepair>());
      UseNPC(npcID);
      ASSERT_TRUE(Opens<UIWindowRepair>());
      TapControl("Info/Foot/Action");
      ASSERT_TRUE(Closes<UIWindowRepair>());
      EXPECT_EQ(USER::GetNPC(npcID, true)->Grade, 1);
    }
    UseNPC(npcID);
    ASSERT_TRUE(StepUntil(shown, 3));
    Screenshot(Format("Camp_{0}", npcID));
    ExpectCleanTexts();
    TapKey("Escape");
    ASSERT_TRUE(StepUntil([&] { return !shown() && !UIWindow::TopWindow; }, 3));
  }
  // Once the workshop has been used, the field's own button shows its plans anywhere.
  TapControl("UIWindowWorldHud/Product");
  ASSERT_TRUE(Opens<UIWindowProduction>());
  EXPECT_TRUE(UIWindowManager::Find<UIWindowProduction>()->IsShowHud);
}

}  // namespace
