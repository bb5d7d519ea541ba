/*
 * Enters the game world, gives the player items and facility grades, opens the camp's windows and
 * checks both what they show and what they change in the player's data. Most windows are opened
 * through GameUtil::OnFunction with a function and an NPC ID, which leads to the repair window
 * while the facility is at grade 0. Grades, item counts, story steps and game time are read and
 * set through USER. A window found through UIWindowManager is used again after closing, so many
 * checks concern what it keeps or resets between openings. Items are added before the page that
 * needs them is opened or drawn again.
 */
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/crafting/CookingInfo.h"
#include "data/crafting/ProductionInfo.h"
#include "data/crafting/ProductionTypeInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Time.h"
#include "monsters/NPC.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "player/map/UserWorld.h"
#include "player/online/Server.h"
#include "support/GameTest.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/camp/UIItemTimer.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowNPC_Cooking.h"
#include "windows/camp/UIWindowNPC_Drone.h"
#include "windows/camp/UIWindowNPC_StatObject.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/camp/UIWindowNPC_TW.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/camp/UIWindowRepair.h"
#include "windows/inventory/UIWindowInventory_Overlay.h"
#include "world/GameUtil.World.h"
#include "world/InteractionObj.h"

namespace {

class CampFacility : public GameTest {
 protected:
  // Counts carried and stored items together, so moving an item leaves the result alone and only
  // gaining or spending changes it.
  static int Owned(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, eStorageType::All); }
  // A null node counts as not shown. Otherwise the node and all its parents must be active.
  static bool IsShown(AnyNode node) { return node && node->IsActiveInTree(); }
  // Enough of every material for all the upgrades of these NPCs.
  static void Stock(std::initializer_list<const char*> npcIDs) {
    for (const char* npcID : npcIDs) {
      for (int grade = 0; grade < 5; ++grade) {
        const auto row = NPC_UPGRADE_INFO::Get(npcID, grade);
        // Not every NPC has a row for each of the five grades tried. Missing ones are skipped and
        // the materials of the rest add up.
        if (!row) continue;
        for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) USER::AddItem(itemID, count, 0);
      }
    }
  }
};

TEST_F(CampFacility, ABedUpgradedToItsMaximumReopensOnItsOwnPageAndSleepsTheSquadToDawn) {
  EnterWorld();
  Stock({"2001"});
  // Taken after Stock, so the later difference is exactly what the upgrades cost.
  const int before = Owned("50002");
  // A grade's row holds the price of leaving it: row 1 pays for grade 2 and row 2 for grade 3.
  const int cost = NPC_UPGRADE_INFO::GetMaterials(NPC_UPGRADE_INFO::Get("2001", 1)).Get("50002") +
                   NPC_UPGRADE_INFO::GetMaterials(NPC_UPGRADE_INFO::Get("2001", 2)).Get("50002");
  const Shared<UserNPC> bed = USER::GetNPC("2001", true);
  ASSERT_EQ(bed->Grade, 1);

  // The bunks open their window through their own interaction.
  const Ref<NPC> bunks = NPC::Create("2001", {2, 2, 0}, false);
  ASSERT_TRUE(bunks && bunks->Interaction);
  GameUtil::OnInteraction(bunks->Interaction, {});
  const auto window = UIWindowManager::Find<UIWindowNPCBed>();
  ASSERT_TRUE(window && window->IsShow());
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_NPC_SUB_TITLE", STRING::Get("TXT_NPC_2001"), 1)));
  // The upgrade can be paid: its count is 1, in the accent.
  EXPECT_THAT(window->ItemUpgrade->Name->Text, testing::HasSubstr("<color=#FFF26B>1</color>"));

  TapControl("Menu/Upgrade");
  ASSERT_TRUE(IsShown(window->Info->Action));
  TapControl("Info/Foot/Action");
  EXPECT_EQ(bed->Grade, 2);
  // The upgrade page stays open after the first upgrade, so the same button buys the next one.
  TapControl("Info/Foot/Action");
  EXPECT_EQ(bed->Grade, 3);
  EXPECT_EQ(Owned("50002"), before - cost);
  // At the maximum the upgrade entry goes, and its own page shows the grade reached.
  EXPECT_FALSE(IsShown(window->ItemUpgrade));
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_NPC_SUB_TITLE", STRING::Get("TXT_NPC_2001"), 3)));

  TapControl("UIWindowNPCBed/Close");
  // Opened again after being left on the upgrade page, the window must select the bed's own page.
  GameUtil::OnFunction(eFunction::BC_Bed, "2001");
  EXPECT_TRUE(window->ItemNPC->IsOn());
  EXPECT_FALSE(window->ItemUpgrade->IsOn());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_BED_BUFF_01")));
  ExpectCleanTexts();

  USER::Data()->GameTime->Type = eDayType::Night;
  // Leaves some of the night to run, so that the day found later comes from sleeping and not from
  // the clock.
  USER::Data()->GameTime->RemainTime = 200;
  const int day = USER::Data()->World->Day;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  // Takes half the leader's health, so that full health at the end shows that sleeping healed.
  leader->OnDamage(nullptr, nullptr, leader->MaxHP / 2, eHitType::BodyT);
  // Cleared first, because the wait below uses its turning true as the sign that the sleep has
  // taken effect.
  USER::Data()->IsRevive = false;
  // On the bed's own page this button sleeps. On the upgrade page the same path paid for a grade.
  TapControl("Info/Foot/Action");
  ASSERT_TRUE(StepUntil([] { return USER::Data()->IsRevive; }, 10));
  Wait(1.5);
  EXPECT_FALSE(window->IsShow());
  EXPECT_TRUE(USER::Data()->GameTime->IsDay());
  // Dawn belongs to the next day, so sleeping through the night moves the count on by one.
  EXPECT_EQ(USER::Data()->World->Day, day + 1);
  EXPECT_TRUE(leader->IsMaxHP());
}

TEST_F(CampFacility, DronesAndTargetsShowWhatTheyDoWithoutAnAction) {
  EnterWorld();
  // Grade 1 makes both usable. At grade 0 the repair window would open instead.
  for (const char* npcID : {"3001", "2005"}) USER::GetNPC(npcID, true)->Grade = 1;
  GameUtil::OnFunction(eFunction::Drone_EB, "3001");
  const auto drone = UIWindowManager::Find<UIWindowNPC_Drone>();
  ASSERT_TRUE(drone && drone->IsShow());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_DRONE_3001_1")));
  EXPECT_FALSE(IsShown(drone->Info->Action));
  // No condition either: its absence shows that the action is not merely blocked.
  EXPECT_FALSE(IsShown(drone->Info->Condition));
  ExpectCleanTexts();
  drone->Close();

  GameUtil::OnFunction(eFunction::BC_Training, "2005");
  const auto target = UIWindowManager::Find<UIWindowNPC_StatObject>();
  ASSERT_TRUE(target && target->IsShow());
  EXPECT_FALSE(target->Info->Contents->Text.empty());
  EXPECT_FALSE(IsShown(target->Info->Action));
  ExpectCleanTexts();
}

TEST_F(CampFacility, ATacticalWeaponIsRefilledOneChargeForItsItemsAndFullyForAnAdvert) {
  EnterWorld();
  const Shared<UserNPC> mortar = USER::GetNPC("2008", true);
  mortar->Grade = 1;
  // Emptied so that there is room both for a single refill and for a full one.
  mortar->SetTW_Charge(0);
  const auto row = TACTICAL_INFO::Get("2008");
  const ItemCounts price = TACTICAL_INFO::GetChargeItems(row);

  GameUtil::OnFunction(eFunction::TW_Artillery, "2008");
  const auto window = UIWindowManager::Find<UIWindowNPC_TW>();
  ASSERT_TRUE(window && window->IsShow());
  TapControl("Menu/Charge");
  ASSERT_TRUE(IsShown(window->ActionCharge));
  // Without the items nothing changes.
  TapControl("Charge/Refill");
  EXPECT_EQ(mortar->TW_Charge(), 0);

  // Adds the price of exactly one charge, so one refill must bring each of these items down to 0.
  for (const auto& [itemID, count] : price) USER::AddItem(itemID, count, 0);
  TapControl("Charge/Refill");
  EXPECT_EQ(mortar->TW_Charge(), 1);
  for (const auto& [itemID, count] : price) EXPECT_EQ(Owned(itemID), 0) << itemID;
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_TACTICAL_CHARGE_COUNT", 1, row->MaxCharge)));

  // Called directly, and the charge arrives only once the advert is over, hence the wait of up to
  // 5 seconds. It goes from 1 straight to the maximum.
  window->OnChargeAds();
  ASSERT_TRUE(StepUntil([&] { return mortar->TW_Charge() == row->MaxCharge; }, 5));
  // Full: neither refill can be pressed.
  for (const auto& button : window->ActionCharge->GetNode().GetAllBelow<GuiButton>(Among::All)) {
    EXPECT_FALSE(button->Interactable);
  }
  ExpectCleanTexts();
}

TEST_F(CampFacility, ABrokenFacilityOpensItsRepairFirstAndTheGoliathsCannotBePaid) {
  EnterWorld();
  const Shared<UserNPC> yard = USER::GetNPC("2005", true);
  // The test rests on grade 0, which is what counts as broken.
  ASSERT_EQ(yard->Grade, 0);
  GameUtil::OnFunction(eFunction::BC_Training, "2005");
  const auto repair = UIWindowManager::Find<UIWindowRepair>();
  ASSERT_TRUE(repair && repair->IsShow());
  // Find returns the window even when it is not shown, so IsShow can be asked of it.
  EXPECT_FALSE(UIWindowManager::Find<UIWindowNPC_StatObject>()->IsShow());
  EXPECT_TRUE(IsShown(repair->Info->Condition));
  // With no materials yet, the condition stands where the action would be.
  EXPECT_FALSE(IsShown(repair->Info->Action));

  Stock({"2005"});
  repair->Close();
  // The materials are owned by now, so the missing action here cannot be put down to a lack of
  // them.
  GameUtil::OnFunction(eFunction::Goliath_Repair, "2005");
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_COMINGSOON")));
  EXPECT_FALSE(IsShown(repair->Info->Action));
  repair->Close();

  // The same window and the same ID, now through the training function: the action must return and
  // the coming soon state must not linger.
  GameUtil::OnFunction(eFunction::BC_Training, "2005");
  ExpectCleanTexts();
  TapControl("Info/Foot/Action");
  EXPECT_EQ(yard->Grade, 1);
  EXPECT_FALSE(repair->IsShow());
  // The facility is used anew.
  GameUtil::OnFunction(eFunction::BC_Training, "2005");
  EXPECT_TRUE(UIWindowManager::Find<UIWindowNPC_StatObject>()->IsShow());
}

TEST_F(CampFacility, TheCampfireCooksFromStoredIngredientsAndIsUpgradedToItsMaximum) {
  EnterWorld();
  const Shared<UserInventory> inventory = USER::Inventory();
  // The fish waits in storage, the wood is carried.
  USER::AddItem("51002", 2, 0);
  for (const auto& fish : inventory->FindAll("51002", 0, eStorageType::Inventory)) {
    ASSERT_TRUE(inventory->InventoryToStorage(fish, 100));
  }
  USER::AddItem("50002", 2, 0);
  // Counted beforehand, so the check holds whatever number of dishes the player starts with.
  const int dishes = Owned("60002");

  GameUtil::OnFunction(eFunction::BC_Campfire, "2002");
  const auto window = UIWindowManager::Find<UIWindowNPC_Cooking>();
  ASSERT_TRUE(window && window->IsShow());
  window->SetShowLackMaterial(false);
  // Toggled twice, so the filter ends where it began, hiding what lacks materials.
  window->OnShowLackMaterial();
  window->OnShowLackMaterial();
  // Only the grilled fish can be made: tea and stew lack materials, and the stew a better fire too.
  ASSERT_EQ(window->DataList.size(), 1u);
  EXPECT_EQ(window->DataList[0]->CookingID, "C60002");
  // The menu entry carries the number of dishes that can be made, here 1.
  EXPECT_THAT(window->MenuNPC->Name->Text, testing::HasSubstr("<color=#FFF26B>1</color>"));
  ExpectCleanTexts();

  // Each dish takes one fish and one wood, so two presses use up both pairs, the fish out of
  // storage and the wood out of the backpack.
  TapControl("Info/Foot/Action");
  TapControl("Info/Foot/Action");
  EXPECT_EQ(Owned("60002"), dishes + 2);
  EXPECT_EQ(Owned("51002"), 0);
  EXPECT_EQ(Owned("50002"), 0);
  // A total of 0 would also fit a stack left behind with nothing in it. This makes sure that the
  // spent stack itself is gone.
  EXPECT_EQ(inventory->FindAll("51002", 0, eStorageType::All).size(), 0u);
  // Out of fish: the action gives way to the condition.
  EXPECT_FALSE(IsShown(window->InfoCooking->Action));
  EXPECT_TRUE(IsShown(window->InfoCooking->Condition));

  Stock({"2002"});
  TapControl("Menu/Upgrade");
  // The upgrade page empties the list of dishes.
  EXPECT_TRUE(window->DataList.empty());
  TapControl("Info/Foot/Action");
  TapControl("Info/Foot/Action");
  EXPECT_EQ(USER::GetNPC("2002", true)->Grade, 3);
  // At grade 3 the upgrade entry goes, so the selection has to fall back to the cooking entry.
  EXPECT_FALSE(IsShown(window->MenuUpgrade));
  EXPECT_TRUE(window->MenuNPC->IsOn());
  window->Close();
  GameUtil::OnFunction(eFunction::BC_Campfire, "2002");
  EXPECT_FALSE(window->MenuUpgrade->IsOn());
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_COOK_SUB_TITLE", 3)));
}

TEST_F(CampFacility, TheWorkshopMakesGrenadesFromStorageAndOnlyShowsItsPlansInTheField) {
  EnterWorld();
  const Shared<UserInventory> inventory = USER::Inventory();
  USER::AddItem("50005", 2, 0);
  for (const auto& powder : inventory->FindAll("50005", 0, eStorageType::Inventory)) {
    ASSERT_TRUE(inventory->InventoryToStorage(powder, 100));
  }
  USER::AddItem("50001", 2, 0);
  // Taken before anything is made, since the player may already own some.
  const int grenades = Owned("40001");

  const auto window = UIWindowManager::Find<UIWindowProduction>();
  // Opens the plans without the workshop, which sets IsShowHud and takes away the upgrade and the
  // action.
  window->ShowHud();
  ASSERT_TRUE(window->IsShow());
  window->SetShowLackMaterial(false);
  // The tab's label ends in the number of recipes that can be made, so finding it by this text
  // checks the number as well.
  TapControl(Format("{0} (1)", STRING::Get("TXT_PRODUCT_CONSUMABLES")));
  ASSERT_EQ(window->DataList.size(), 1u);
  EXPECT_EQ(window->DataList[0]->ProductID, "P40001");
  // Out in the field the plans show, but nothing is made.
  EXPECT_FALSE(IsShown(window->MenuUpgrade));
  EXPECT_FALSE(IsShown(window->ProductionInfo->Action));
  EXPECT_TRUE(IsShown(window->ProductionInfo->OnlyBasecamp));
  window->Close();
  // Close has to reset this, or the workshop would next open as the field view, with nothing to
  // press.
  EXPECT_FALSE(window->IsShowHud);

  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  ASSERT_TRUE(window->IsShow());
  EXPECT_TRUE(IsShown(window->MenuUpgrade));
  ExpectCleanTexts();
  // The consumables tab is still selected from the field visit, so the action makes the grenade
  // without choosing it again. One grenade takes 2 of 50005 from storage and 2 of 50001 from the
  // backpack.
  TapControl("Info/Foot/Action");
  EXPECT_EQ(Owned("40001"), grenades + 1);
  EXPECT_EQ(Owned("50005"), 0);
  EXPECT_EQ(Owned("50001"), 0);
  EXPECT_TRUE(inventory->FindAll("50005", 0, eStorageType::All).empty());
  // A second press finds nothing to pay with.
  window->OnProduct();
  EXPECT_EQ(Owned("40001"), grenades + 1);

  // The lathe waits for Odile; then the workshop grows to its maximum and its first plans come back.
  Stock({"2004"});
  window->MenuUpgrade->MyToggle->SetOn(true);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_PRODUCT_CONDITION_IRINA")));
  EXPECT_FALSE(IsShown(window->ProductionInfo->Action));
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  // Draws the upgrade page again, now with the story step done, so that its action appears.
  window->OnMenuUpgrade({});
  TapControl("Info/Foot/Action");
  TapControl("Info/Foot/Action");
  EXPECT_EQ(USER::GetNPC("2004", true)->Grade, 3);
  EXPECT_FALSE(IsShown(window->MenuUpgrade));
  // The upgrade tab was the selected one and has just gone, so the first tab takes over along with
  // its title.
  EXPECT_TRUE(window->MenuItems.front()->IsOn());
  EXPECT_EQ(window->ProductSubTitle->Text, STRING::Get("TXT_PRODUCT_WEAPONS"));
}

// Left on the upgrade page at the workshop, the plans opened from the field, which have no upgrade, open on the first
// kind of product, with its tab lit, its list and the details of its first recipe.
TEST_F(CampFacility, ThePlansInTheFieldOpenOnTheirFirstTabWhenTheWorkshopWasLeftOnItsUpgrade) {
  EnterWorld();
  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  const auto window = UIWindowManager::Find<UIWindowProduction>();
  ASSERT_TRUE(window && window->IsShow());
  // The last kind of product, so that its recipes are the ones kept behind the upgrade page.
  window->MenuItems[window->MenuItems.size() - 2]->MyToggle->SetOn(true);
  window->MenuUpgrade->MyToggle->SetOn(true);
  // Makes sure that the window really is left on the upgrade page, without which the rest would
  // prove nothing.
  ASSERT_EQ(window->ProductSubTitle->Text, STRING::Get("TXT_UPGRADE"));
  window->Close();

  window->ShowHud();
  ASSERT_TRUE(window->IsShow());
  EXPECT_FALSE(IsShown(window->MenuUpgrade));
  EXPECT_FALSE(IsShown(window->ItemUpgrade));
  EXPECT_TRUE(window->MenuItems.front()->IsOn());
  EXPECT_EQ(window->ProductSubTitle->Text, STRING::Get("TXT_PRODUCT_WEAPONS"));
  // The upgrade page had taken the place of the list, so it must be brought back.
  EXPECT_TRUE(IsShown(window->scrollRect()->NodeRef()));
  ASSERT_FALSE(window->DataList.empty());
  ASSERT_TRUE(window->SelectedData);
  EXPECT_EQ(window->SelectedData->ProductID, window->DataList.front()->ProductID);
  // Matching the front of the list is not enough, since list and selection could both still be
  // those of the last kind. The type settles it.
  EXPECT_EQ(window->SelectedData->ProductTypeID, PRODUCTION_TYPE_INFO::GetList().front()->ProductTypeID);
  ExpectCleanTexts();
}

TEST_F(CampFacility, AStackAndGrenadesAreStoredAndTheStorageGrowsToItsMaximum) {
  EnterWorld();
  const Shared<UserInventory> inventory = USER::Inventory();
  USER::AddItem("50003", 7, 0);
  USER::AddItem("40001", 2, 0);
  // Read after the two are added, so it includes any grenades carried from the start.
  const int carried = inventory->GetTotalCount("40001", eStorageType::Inventory);

  GameUtil::OnFunction(eFunction::BC_Storage, "2003");
  const auto window = UIWindowManager::Find<UIWindowNPC_Storage>();
  ASSERT_TRUE(window && window->IsShow());
  const int slots = window->StorageSlotMax();
  EXPECT_EQ(slots, 40);
  // The backpack stands beside the storage, and a tap on it stores the item.
  const auto backpack = UIWindowManager::Find<UIWindowInventory_Overlay>();
  ASSERT_TRUE(backpack && backpack->IsShow());
  // The asserts inside leave only this lambda and not the test, so a failed lookup is reported and
  // the test runs on.
  const auto tapBackpack = [&](const std::string& itemID) {
    const auto cell = std::ranges::find_if(backpack->LayoutItemList,
                                           [&](const auto& c) { return c && c->Data && c->Data->ID == itemID; });
    ASSERT_NE(cell, backpack->LayoutItemList.end()) << itemID;
    // Gives no point when the button cannot be touched. The tap then goes through real input and
    // not through the handler.
    const auto at = GuiProbe::TouchPointOf((*cell)->Btn);
    ASSERT_TRUE(at) << itemID;
    Tap(*at);
  };
  tapBackpack("50003");
  // Grenades are not listed in the backpack; their counter hands them over one at a time.
  window->OnInventoryItemClick(inventory->FindAll("40001", 0, eStorageType::Inventory).front());
  EXPECT_EQ(inventory->GetTotalCount("50003", eStorageType::Storage), 7);
  EXPECT_EQ(inventory->GetTotalCount("50003", eStorageType::Inventory), 0);
  EXPECT_EQ(inventory->GetTotalCount("40001", eStorageType::Inventory), carried - 1);
  // The total is unchanged: the grenade was moved, neither copied nor lost.
  EXPECT_EQ(inventory->GetTotalCount("40001", eStorageType::All), carried);
  // Two stored rows, and the free slots after them.
  ASSERT_EQ(window->DataList.size(), static_cast<size_t>(slots));
  // The list always has one entry per slot, with null for a free one. With 40 slots and two rows,
  // 38 are null.
  EXPECT_EQ(std::ranges::count(window->DataList, nullptr), slots - 2);
  EXPECT_TRUE(GuiProbe::Shows(Format("2/{0}", slots)));

  // A tap on the stored grenade brings it back.
  const auto grenade =
      std::ranges::find_if(window->DataList, [](const auto& row) { return row && row->ID == "40001"; });
  ASSERT_NE(grenade, window->DataList.end());
  // The action takes the row's place in the list, found here as the distance from its start.
  window->OnItemAction(static_cast<int>(grenade - window->DataList.begin()));
  EXPECT_EQ(inventory->GetTotalCount("40001", eStorageType::Inventory), carried);
  // The row goes away with its only grenade, so one more slot is free: 39 of 40.
  EXPECT_EQ(std::ranges::count(window->DataList, nullptr), slots - 1);

  // The upgrades are paid partly from what is stored; no spent stack stays in the list.
  Stock({"2003"});
  // The wood for them goes into storage first, to be spent from there.
  for (const auto& wood : inventory->FindAll("50002", 0, eStorageType::Inventory)) window->OnInventoryItemClick(wood);
  ASSERT_EQ(inventory->GetTotalCount("50002", eStorageType::Inventory), 0);
  // Hidden for now. It appears once the storage has reached its highest grade.
  EXPECT_FALSE(IsShown(window->ItemStorageAdd));
  TapControl("Menu/Upgrade");
  TapControl("Info/Foot/Action");
  TapControl("Info/Foot/Action");
  EXPECT_EQ(USER::GetNPC("2003", true)->Grade, 3);
  EXPECT_FALSE(IsShown(window->ItemUpgrade));
  EXPECT_TRUE(IsShown(window->ItemStorageAdd));
  EXPECT_TRUE(window->ItemNPC->IsOn());
  EXPECT_TRUE(IsShown(window->Storage));
  // Twice the 40 slots of the start.
  EXPECT_EQ(window->StorageSlotMax(), 80);
  // Null rows are free slots and are passed over. A row with an item must still hold at least one.
  for (const auto& row : window->DataList) {
    if (row) EXPECT_GT(row->Count(), 0) << row->ID;
  }
  window->Close();
  GameUtil::OnFunction(eFunction::BC_Storage, "2003");
  EXPECT_TRUE(window->ItemNPC->IsOn());
  EXPECT_TRUE(IsShown(window->Storage));
  // The rows listed must agree with the inventory's own count of what is stored.
  EXPECT_EQ(std::ranges::count_if(window->DataList, [](const auto& row) { return row != nullptr; }),
            inventory->ShowStorageCount());
  // All the stocked wood has been spent, so any row still carrying its ID could only be an emptied
  // stack.
  EXPECT_EQ(Owned("50002"), 0);
  EXPECT_TRUE(std::ranges::none_of(window->DataList, [](const auto& row) { return row && row->ID == "50002"; }));
  ExpectCleanTexts();
  window->Close();
  // Nor does the backpack show a spent stack.
  UIWindowManager::Show<UIWindowInventory>();
  const auto pack = UIWindowManager::Find<UIWindowInventory>();
  ASSERT_TRUE(pack && pack->IsShow());
  for (const auto& cell : pack->LayoutItemList) {
    if (cell && cell->Data) EXPECT_GT(cell->Data->Count(), 0) << cell->Data->ID;
  }
  // The stack stored at the start still totals 7 after the upgrades and the reopening.
  EXPECT_EQ(inventory->GetTotalCount("50003", eStorageType::All), 7);
}

TEST_F(CampFacility, ThePanelCountTheTimerAndTheWaitGauge) {
  EnterWorld();
  GameUtil::OnFunction(eFunction::BC_Bed, "2001");
  // The bed's window is opened only to borrow its panel.
  const auto info = UIWindowManager::Find<UIWindowNPCBed>()->Info;
  // A count is written only from 2 upwards: 0 and 1 leave the text empty.
  for (const auto& [count, shown] : {std::pair{0, ""}, {1, ""}, {2, "2"}}) {
    info->Set("T", "S", "UI_Icon_Upgrade", count);
    EXPECT_EQ(info->Count->Text, shown);
  }

  const Ref<SceneNode> node = SceneNode::Create("Timer");
  const auto timer = node->Add<UIItemTimer>();
  bool ended = false;
  // An end already past gives 0 at once and does not call back. Only a countdown that runs out
  // while being watched does.
  timer->Set(SERVER::UtcNow() - 1000, {Unowned, [&] { ended = true; }});
  Step(3);
  EXPECT_EQ(timer->RemainTime, 0);
  EXPECT_FALSE(ended);
  // The same timer is set again, 500 ms ahead, and the 1 second wait passes its end.
  timer->Set(SERVER::UtcNow() + 500, {Unowned, [&] { ended = true; }});
  Wait(1);
  EXPECT_TRUE(ended);

  const auto wait = node->Add<UIItemWait>();
  // Set by hand because no template fills it in here, and before Set, so that the gauge has an
  // image to fill.
  wait->Fill = node->Add<GuiImage>();
  wait->Set(true);
  Wait(0.5);
  // A wide band, because only the gradual filling matters: after half a second it is neither empty
  // nor nearly full.
  EXPECT_GT(wait->Fill->FillAmount(), 0.1f);
  EXPECT_LT(wait->Fill->FillAmount(), 0.4f);
  // Set again while running, the gauge must start over from empty, so one frame later it is still
  // under 0.05.
  wait->Set(true);
  Step();
  EXPECT_LT(wait->Fill->FillAmount(), 0.05f);
}

}  // namespace
