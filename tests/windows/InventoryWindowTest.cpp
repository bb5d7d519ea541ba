#include <gmock/gmock.h>

#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/GameType.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "ui/MESSAGE.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowDisassemble.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowInventory_Overlay.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/items/UIItemDisassemble.h"
#include "windows/items/UIItemInventoryWeapon.h"
#include "windows/items/UIItemItemInfo.h"
#include "windows/items/UIItemWeapon.h"

using testing::ElementsAre;

namespace {

constexpr const char *kHandgun = "17001", *kRifle = "10005", *kShield = "20001", *kSight = "35001", *kLaser = "33001",
                     *kLight = "34001", *kScrap = "50001", *kFood = "60001";

class InventoryWindow : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin({"10001", "10003"});
    PlayData::SquadInst()->InvenSlotMax = 12;
  }
  static Ref<UIWindowInventory> Open() {
    const auto window = UIWindowManager::Show<UIWindowInventory>();
    return window;
  }
  static Ref<UIWindowItemInfo> Info() { return UIWindowManager::Find<UIWindowItemInfo>(); }
  static std::vector<std::string> Cells(const Ref<UIWindowInventory>& window) {
    std::vector<std::string> ids;
    for (const auto& cell : window->LayoutItemList) ids.push_back(cell->IsEmpty() ? "-" : cell->Data->ID);
    return ids;
  }
  // Each item is stored once, and is exactly one of: in the backpack, worn, mounted.
  static void ExpectEachOnce() {
    std::set<int64_t> keys;
    for (const auto& item : USER::Inventory()->Datas) {
      EXPECT_TRUE(keys.insert(item->Key()).second) << item->ID << " twice";
      EXPECT_NE(item->IsShowInventory() && !item->IsStorage(),
                item->HasOwner() && item->SubType() != eItemSubType::Bullet)
          << item->ID;
    }
  }
  static int Count(const std::string& itemID) {
    return static_cast<int>(
        std::ranges::count_if(USER::Inventory()->Datas, [&](const auto& i) { return i->ID == itemID; }));
  }
};

TEST_F(InventoryWindow, EveryOpeningDropsStacksThatVanishedWhileItWasClosed) {
  const auto scrap = USER::AddItem(kScrap, 3, 0).front();
  USER::AddItem(kSight, 0);
  const auto window = Open();
  const auto before = Cells(window);
  ASSERT_EQ(std::ranges::count(before, kScrap), 1);
  window->Close();

  // Spent by something that does not tell the backpack, such as a facility's upgrade.
  USER::Inventory()->DelItem(scrap->Key());
  UIWindowInventory::ForceUpdate = false;
  Open();
  EXPECT_EQ(std::ranges::count(Cells(window), kScrap), 0);
  EXPECT_EQ(window->LayoutItemList.size(), 12u) << "every slot of the backpack still shows";
}

TEST_F(InventoryWindow, AUsedUpStackOrAGoneItemBecomesAFreeSlotAtTheEnd) {
  USER::AddItem(kSight, 0);
  const auto food = USER::AddItem(kFood, 1, 0).front();
  const auto laser = USER::AddItem(kLaser, 0);
  USER::AddItem(kLight, 0);
  const auto window = Open();
  const auto first = Cells(window);
  ASSERT_THAT(std::vector(first.begin(), first.begin() + 4), ElementsAre(kSight, kFood, kLaser, kLight));
  const std::string counted = window->InventoryCount->Text;

  USER::UseStack(kFood, 1, 0, eStorageType::Inventory);
  window->UpdateItemOnly(std::string(kFood));
  // Not stackable, and gone all the same.
  USER::Inventory()->DelItem(laser->Key());
  window->UpdateItemOnly(laser->Key());
  const auto cells = Cells(window);
  EXPECT_THAT(std::vector(cells.begin(), cells.begin() + 3), ElementsAre(kSight, kLight, "-"));
  EXPECT_EQ(std::ranges::count(cells, "-"), 10);
  EXPECT_NE(window->InventoryCount->Text, counted);
  EXPECT_EQ(window->InventoryCount->Text, Format("2/{0}", PlayData::SquadInst()->InvenSlotMax));
  (void)food;
}

TEST_F(InventoryWindow, BothOrdersAreStableInBothDirections) {
  struct Case {
    eInventorySorting sorting;
    bool desending;
    std::vector<std::string> order;
  };
  // The sight and the laser share an order of kind; the dates are 3, 1, 2.
  UserItems rows;
  for (const auto& [id, date] : {std::pair{kSight, 3}, std::pair{kLaser, 1}, std::pair{kHandgun, 2}}) {
    rows.push_back(USER::AddItem(id, 0));
    rows.back()->Date = date;
  }
  const auto sameOrder = [&] { return ITEM_INFO::Get(kSight)->Order == ITEM_INFO::Get(kLaser)->Order; };
  const Case cases[] = {
      {eInventorySorting::Date, true, {kLaser, kHandgun, kSight}},
      {eInventorySorting::Date, false, {kSight, kHandgun, kLaser}},
      {static_cast<eInventorySorting>(7), true, {kSight, kLaser, kHandgun}},
  };
  for (const Case& c : cases) {
    UserItems sorted = rows;
    InventorySort::Order(sorted, c.sorting, c.desending);
    std::vector<std::string> ids;
    for (const auto& row : sorted) ids.push_back(row->ID);
    EXPECT_EQ(ids, c.order);
  }
  if (sameOrder()) {
    for (const bool up : {true, false}) {
      UserItems sorted = {rows[0], rows[1]};
      InventorySort::Order(sorted, eInventorySorting::Type, up);
      EXPECT_EQ(sorted[0]->ID, kSight) << "ties keep their stored order";
    }
  }
  EXPECT_EQ(InventorySort::Flip(static_cast<eInventorySorting>(7)), static_cast<eInventorySorting>(7));
}

// The order's button names the order clear of the arrow beside it, in every language and either way, as "Nach Datum"
// did not, shrunk into the arrow's place.
TEST_F(InventoryWindow, TheOrdersNameStandsClearOfItsArrowInEveryLanguage) {
  const auto window = Open();
  const Ref<GuiLabel> name = window->SortingText;
  const Ref<GuiRect> arrow = window->SortingIcon->Get<GuiRect>();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    USER::Option()->Language = language;
    for (int flip = 0; flip < 2; ++flip) {
      window->OnSorting();
      Step();
      SCOPED_TRACE(EnumName(language) + " " + name->Text);
      const Rect2 ink = GuiProbe::InkOf(*name), mark = arrow->ScreenBounds();
      EXPECT_LT(ink.Right(), mark.x) << "the name runs into the arrow";
      EXPECT_FALSE(name->Overflows());
    }
  }
}

// The weapon's mastery bar holds its figure with room over and under it, and stands clear of the name over it and the
// picture under it, as the 13-unit figure did not in a 16-unit bar that the picture's well ran into.
TEST_F(InventoryWindow, TheMasteryBarHoldsItsFigureClearOfTheNameAndThePicture) {
  const auto window = Open();
  Step();
  const UIItemInventoryWeapon& panel = *window->Weapon;
  const Rect2 bar = panel.ExpRate->GetNode().Parent()->Get<GuiRect>()->ScreenBounds();
  const Rect2 figure = GuiProbe::InkOf(*panel.ExpRate), name = GuiProbe::InkOf(*panel.Name);
  const Rect2 picture = panel.Weapon->Btn->GetNode().Get<GuiRect>()->ScreenBounds();
  const float unit = bar.width / panel.ExpRate->GetNode().Parent()->Get<GuiRect>()->Size().x;
  EXPECT_GE(bar.height - figure.height, 2.5f * unit) << "the figure fills the bar";
  EXPECT_FALSE(bar.Overlaps(picture)) << "the picture's well runs into the bar";
  EXPECT_FALSE(bar.Overlaps(name)) << "the bar runs into the name";
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());
}

TEST_F(InventoryWindow, EquippingAndMountingKeepEveryItemOnce) {
  Equip(Leader(), kHandgun, 0);
  Equip(Leader(), kShield, 0);
  const auto rifle = USER::AddItem(kRifle, 0);
  const auto sight = USER::AddItem(kSight, 0);
  const auto light = USER::AddItem(kLight, 0);
  const auto laser = USER::AddItem(kLaser, 0);
  const auto window = Open();

  struct Step {
    Shared<UserItemData> item;
    void (UIWindowItemInfo::*action)();
  };
  const Step steps[] = {
      {rifle, &UIWindowItemInfo::OnEquip},  // the handgun and the shield come off
      {sight, &UIWindowItemInfo::OnEquip}, {sight, &UIWindowItemInfo::OnUnequip},
      {light, &UIWindowItemInfo::OnEquip}, {laser, &UIWindowItemInfo::OnEquip},  // a rifle carries both
  };
  for (const Step& step : steps) {
    Info()->Show(step.item, false);
    (Info().Get()->*step.action)();
    Step();
    ExpectEachOnce();
  }
  EXPECT_EQ(USER::Inventory()->GetWeapon(Leader()->CharID(), 0), rifle);
  EXPECT_FALSE(Leader()->GetItem(eItemType::Shield, 0));
  EXPECT_EQ(USER::Inventory()->GetParts(rifle->Key()).size(), 2u);
  EXPECT_EQ(std::ranges::count(Cells(window), kShield), 1);
  EXPECT_EQ(std::ranges::count(Cells(window), kSight), 1);
  EXPECT_EQ(std::ranges::count(Cells(window), kHandgun), 1);
  EXPECT_FALSE(Info()->IsShow());
}

// A card's actions hang just under its right edge, whatever its height: a weapon's stat bars make its card taller
// than a dish's, and the panel left at the foot of the window stood far below the shorter one, over the backpack.
TEST_F(InventoryWindow, ACardsActionsHangJustUnderIt) {
  Open();
  float heights[2] = {};
  for (int i = 0; const char* itemID : {kFood, kHandgun}) {
    SCOPED_TRACE(itemID);
    Info()->Show(USER::AddItem(itemID, 0), false);
    Step(2);
    ASSERT_TRUE(Info()->BtnNode->IsActiveInTree());
    const Rect2 card = Info()->MainItemInfo->GetNode().Get<GuiRect>()->ScreenBounds();
    const Rect2 actions = Info()->BtnNode->Get<GuiRect>()->ScreenBounds();
    EXPECT_GT(card.y, actions.Top()) << "the panel runs into the card";
    EXPECT_LT(card.y - actions.Top(), 16) << "the panel stands apart from the card";
    EXPECT_NEAR(card.Right(), actions.Right(), 1);
    heights[i++] = card.height;
  }
  EXPECT_LT(heights[0], heights[1]);
}

// Of two weapons side by side, the one the member wears says so; a worn weapon shown alone has nothing beside it.
TEST_F(InventoryWindow, TheCardBesideIsMarkedAsTheWornOne) {
  Open();
  const std::string equipped = STRING::Get("TXT_ITEMINFO_EQUIPPED");
  const Shared<UserItemData> worn = USER::Inventory()->GetItems(Leader()->CharID()).front();
  ASSERT_EQ(worn->Type(), eItemType::Weapon);

  Info()->Show(USER::AddItem(kRifle, 0), false);
  Step(2);
  ASSERT_TRUE(Info()->CompareItemInfo->GetNode().IsActiveInTree());
  EXPECT_EQ(Info()->CompareItemInfo->Title->Text, ITEM_INFO::GetName(worn->ID, worn->Quality(), true));
  EXPECT_TRUE(GuiProbe::Shows(equipped));
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());

  Info()->Show(worn, false);
  Step(2);
  EXPECT_FALSE(Info()->CompareItemInfo->GetNode().IsActiveInTree());
  EXPECT_FALSE(GuiProbe::Shows(equipped));
}

// The repair buttons are dimmed while nothing they would mend is worn down, and take taps once something is: a sound
// rifle's card and the squad's whole kit.
TEST_F(InventoryWindow, TheRepairButtonsAreDimmedWhileThereIsNothingToRepair) {
  USER::AddItem(GameType::RepairToolsID, 20, 0);
  const auto window = Open();
  const Shared<UserItemData> rifle = USER::AddItem(kRifle, 0);
  const auto repair = [] { return Info()->Repair->Get<GuiButton>(); };
  Info()->Show(rifle, false);
  Step();
  ASSERT_TRUE(Info()->Repair->IsActiveInTree());
  EXPECT_FALSE(repair()->Interactable) << "a sound rifle";
  rifle->SetDurability(static_cast<float>(rifle->Data->Durability) / 2);
  Info()->Show(rifle, false);
  Step();
  EXPECT_TRUE(repair()->Interactable) << "a worn one";
  Info()->OnRepair();
  EXPECT_EQ(rifle->DurabilityRate(), 1.f);
  EXPECT_FALSE(repair()->Interactable) << "repaired";
  Info()->Close();

  const UserItems kit = CharManager::Inst()->GetTeamNeedRepairItems();
  ASSERT_TRUE(kit.empty());
  window->UpdateRepair();
  EXPECT_FALSE(window->AllRepairBtn->Interactable) << "the squad's kit is sound";
  Shared<UserItemData> worn;
  for (const auto& item : CharManager::Inst()->Teams.front()->EquipedItems) {
    if (ITEM_INFO::UseDurability(item->Data)) worn = item.As<UserItemData>();
  }
  ASSERT_TRUE(worn);
  worn->SetDurability(static_cast<float>(worn->Data->Durability) / 2);
  window->UpdateRepair();
  EXPECT_TRUE(window->AllRepairBtn->Interactable);
}

TEST_F(InventoryWindow, TakingApartYieldsOnceAndTheBackKeyCancels) {
  const auto handgun = USER::AddItem(kHandgun, 0);
  const int scrap = USER::Inventory()->GetTotalCount(kScrap, eStorageType::All), handguns = Count(kHandgun);
  Open();
  Info()->Show(handgun, false);
  Step();

  Info()->OnDisassemble();
  ASSERT_TRUE(MESSAGE::IsShow());
  TapKey("Escape");
  ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
  EXPECT_EQ(Count(kHandgun), handguns) << "cancelled";

  Info()->OnDisassemble();
  TapControl("OK");
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowDisassemble>(); }, 2));
  EXPECT_EQ(Count(kHandgun), handguns - 1);
  EXPECT_EQ(USER::Inventory()->GetTotalCount(kScrap, eStorageType::All), scrap + 5);
  // A late second tap on the gone item takes nothing apart again.
  Info()->Show(handgun, false);
  Info()->OnDisassemble();
  Step();
  EXPECT_EQ(USER::Inventory()->GetTotalCount(kScrap, eStorageType::All), scrap + 5);
}

TEST_F(InventoryWindow, TheYieldShowsEachMaterialInOrderWithTheAdvertsShare) {
  const auto window = UIWindowManager::Find<UIWindowDisassemble>();
  struct Case {
    const char* source;
    bool offer;
    std::vector<std::string> bonuses;  // shown cells, "" without a bonus
  };
  const Case cases[] = {
      {kHandgun, true, {"+2", "+1", ""}},  // 5, 3 and 1
      {kRifle, false, {"", "", ""}},
  };
  ItemCounts results;
  results.Add("50001", 5);
  results.Add("50002", 0);  // leaves no gap
  results.Add("50003", 3);
  results.Add("50004", 1);
  for (const Case& c : cases) {
    window->Show(ITEM_INFO::Get(c.source), 0, 1, results, false);
    Step();
    std::vector<std::string> shown;
    for (const auto& cell : window->Items) {
      if (!cell->GetNode().IsActiveSelf()) continue;
      shown.push_back(cell->AdsCount->GetNode().IsActiveSelf() ? cell->AdsCount->Text : "");
    }
    EXPECT_EQ(shown, c.bonuses) << c.source;
    EXPECT_EQ(window->RectAds->IsActiveSelf(), c.offer);
    EXPECT_EQ(window->RectOK->IsActiveSelf(), !c.offer);
    EXPECT_EQ(window->Body->Size().y, c.offer ? 450 : 396);
    EXPECT_EQ(window->RectGun->IsActiveSelf(), true) << "a weapon shows its picture";
    EXPECT_TRUE(GuiProbe::TextFaults().empty());
    window->Close();
  }
}

TEST_F(InventoryWindow, TheOverlayHandsEveryTapOnIncludingFreeSlotsAndGrenades) {
  const auto sight = USER::AddItem(kSight, 0);
  const auto overlay = UIWindowManager::Find<UIWindowInventory_Overlay>();
  std::vector<Shared<UserItemData>> heard;
  overlay->Show({Unowned, [&](Shared<UserItemData> item) { heard.push_back(item); }});
  EXPECT_FALSE(overlay->IsPopup);
  const auto cell = std::ranges::find_if(overlay->LayoutItemList, [&](const auto& c) { return c->Data == sight; });
  ASSERT_NE(cell, overlay->LayoutItemList.end());
  overlay->OnItemAction((*cell)->Index);
  overlay->OnItemAction(static_cast<int>(overlay->DataList.size()) - 1);  // a free slot
  for (const auto& grenades : USER::Inventory()->FindAll("40001", 0, eStorageType::Inventory)) {
    USER::Inventory()->DelItem(grenades->Key());
  }
  overlay->OnBulletInfo("40001");
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], sight);
  EXPECT_FALSE(heard[1]);
  EXPECT_FALSE(heard[2]) << "no grenade in the backpack";
}

}  // namespace

namespace {

TEST_F(InventoryWindow, ClosingGoesBackAlongTheChainPastItemsThatAreGone) {
  Equip(Leader(), kRifle, 0);
  const auto sight = FitPart(Leader(), kSight);
  const auto spare = USER::AddItem(kHandgun, 0);
  Open();
  const auto rifle = USER::Inventory()->GetWeapon(Leader()->CharID(), 0);
  Info()->Show(spare, false);
  Info()->Show(rifle, true);
  Info()->Show(sight, true);
  ASSERT_EQ(Info()->PrevDatas.size(), 2u);

  Info()->Close();
  EXPECT_EQ(Info()->UserData(), rifle) << "one step back";
  Info()->Show(sight, true);
  USER::Inventory()->DelItem(rifle->Key());
  Info()->Close();
  EXPECT_EQ(Info()->UserData(), spare) << "the rifle is gone, so back past it";
  Info()->Close();
  EXPECT_FALSE(Info()->IsShow());
}

}  // namespace

namespace {

// A long backpack keeps cells only for the rows about the view; as it scrolls, every cell shows the row it stands
// for, so that a touch opens what it shows and a gone item still leaves a free slot in its place.
TEST_F(InventoryWindow, ALongBackpackHandsItsFewCellsTheRowsThatScrollIntoView) {
  PlayData::SquadInst()->InvenSlotMax = 130;
  std::set<int64_t> owned;
  for (int i = 0; i < 120; ++i) owned.insert(USER::AddItem(i % 2 ? kSight : kLaser, 0)->Key());
  const auto window = Open();
  Step(2);
  ASSERT_EQ(window->DataList.size(), 130u);
  EXPECT_LT(window->LayoutItemList.size(), 60u) << "not a cell for every slot";
  const auto expectTrueCells = [&](std::string_view where) {
    for (const auto& cell : window->LayoutItemList) {
      if (!cell->GetNode().IsActiveSelf()) continue;
      EXPECT_EQ(cell->Data, window->GetData(cell->Index)) << where << ", cell for row " << cell->Index;
    }
  };
  expectTrueCells("at the top");

  // Down the whole list by small steps, as a finger drags it: each item is shown on the way.
  std::set<int64_t> seen;
  for (float at = 0; at <= 1.0001f; at += 0.05f) {
    window->scrollRect()->SetVerticalPosition(1 - at);
    Step();
    expectTrueCells(Format("at {0}", at));
    for (const auto& cell : window->LayoutItemList) {
      if (cell->GetNode().IsActiveSelf() && cell->Data) seen.insert(cell->Data->Key());
    }
  }
  EXPECT_EQ(seen, owned);
  const auto last = std::ranges::max_element(window->LayoutItemList, {}, [](const auto& c) { return c->Index; });
  EXPECT_EQ((*last)->Index, 129);

  // Brought into view, the last item opens at a touch.
  const auto item = window->GetLayoutItem(119);
  ASSERT_TRUE(item && item->Data);
  window->scrollRect()->Reveal(item->MyRect());
  Step(2);
  expectTrueCells("by the last item");
  ASSERT_EQ(window->GetLayoutItem(119), item) << "revealing it kept the rows where they were";
  ASSERT_TRUE(GuiProbe::TouchPointOf(item->Btn));
  const Shared<UserItemData> shown = item->Data;
  Tap(*GuiProbe::TouchPointOf(item->Btn));
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowItemInfo>(); }, 2));
  EXPECT_EQ(Info()->UserData(), shown);
  Info()->Close();
  Step(2);

  // Gone from under the list, it leaves a free slot at the end, and the cells still show their rows.
  USER::Inventory()->DelItem(shown->Key());
  window->UpdateItemOnly(shown->Key());
  Step();
  expectTrueCells("after the item went");
  EXPECT_EQ(std::ranges::count(window->DataList, nullptr), 11);
  EXPECT_TRUE(
      std::ranges::none_of(window->DataList, [&](const auto& row) { return row && row->Key() == shown->Key(); }));
}

}  // namespace
