/*
 * Plays one chain of gear changes through on-screen controls and checks the inventory behind them.
 * Setup puts items straight into the player's data; from then on the test acts by taps and waits
 * for each window to open or close before going on. Counts taken before the first tap are the
 * baseline for the later checks. The closing checks run twice, the second time after a restart, so
 * they also cover what was saved.
 */
#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiScroll.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "ui/MESSAGE.h"
#include "windows/inventory/UIWindowDisassemble.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/items/UIItemInventoryWeapon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/items/UIItemWeapon.h"

namespace {

// The test leans on how these items relate: the sight fits the rifle, and the handgun yields both
// scrap and wire.
constexpr const char *kHandgun = "17001", *kRifle = "10005", *kShield = "20001", *kSight = "35001", *kScrap = "50001",
                     *kWire = "50002";

class GearJourney : public GameTest {
 protected:
  static Ref<TeamChar> Leader() { return CharManager::LeaderInst(); }
  static Ref<UIWindowInventory> Backpack() { return UIWindowManager::Find<UIWindowInventory>(); }
  static bool InfoShown() { return UIWindowManager::IsShow<UIWindowItemInfo>(); }

  // Skips the windows: the inventory records the item under the leader's id, and the live leader
  // is then given the same item and slot.
  static Shared<UserItemData> Wear(const std::string& itemID, int slot) {
    const Shared<UserItemData> item = USER::AddItem(itemID, 0);
    USER::Inventory()->Equip(item->Key(), Leader()->CharID(), slot);
    Leader()->EquipItem(item, slot);
    return item;
  }
  // Every stored item of that id, wherever it is.
  static int Owned(const std::string& itemID) {
    return static_cast<int>(
        std::ranges::count_if(USER::Inventory()->Datas, [&](const auto& i) { return i->ID == itemID; }));
  }
  // Compared with Owned, this tells an item lying in the backpack from one that is still worn or
  // mounted.
  static int InBackpack(const std::string& itemID) {
    return static_cast<int>(std::ranges::count_if(
        USER::Inventory()->Datas, [&](const auto& i) { return i->ID == itemID && i->IsShowInventory(); }));
  }
  // Sums stack sizes, where Owned counts entries: five scrap in one stack are 5 here but 1 there.
  static int Material(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, eStorageType::All); }

  // A touch on the backpack's cell of that item, as the player finds it in the grid.
  void TapCell(const std::string& itemID) {
    const auto& cells = Backpack()->LayoutItemList;
    // Cells can be null or hold no item, so both are ruled out before the id is read.
    const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c && c->Data && c->Data->ID == itemID; });
    ASSERT_NE(cell, cells.end()) << itemID << " is not in the backpack";
    // The cell may be scrolled out of view, so it is revealed and given two frames before its
    // touch point is asked for.
    Backpack()->scrollRect()->Reveal((*cell)->MyRect());
    Step(2);
    const auto point = GuiProbe::TouchPointOf((*cell)->Btn);
    ASSERT_TRUE(point) << itemID << " cannot be touched";
    Tap(*point);
    ASSERT_TRUE(StepUntil(InfoShown, 2));
  }
};

TEST_F(GearJourney, RifleOverHandgunAndShieldThenSightOffAndHandgunTakenApart) {
  EnterWorld();
  PlayData::SquadInst()->InvenSlotMax = 40;
  Wear(kHandgun, 0);
  Wear(kShield, 0);
  USER::AddItem(kRifle, 0);
  USER::AddItem(kSight, 0);
  // Taken after the setup, so the worn handgun is included and the later checks can be relative.
  const int scrap = Material(kScrap), wire = Material(kWire), handguns = Owned(kHandgun);

  TapControl("Backpack");
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowInventory>(); }, 2));
  Screenshot("Backpack");

  // The rifle goes in over the handgun, and the shield, which only goes with a handgun, comes off.
  TapCell(kRifle);
  TapControl("Equip");
  ASSERT_TRUE(StepUntil([] { return !InfoShown(); }, 2));
  EXPECT_EQ(Leader()->GetItem(eItemType::Weapon, 0)->ID, kRifle);
  EXPECT_FALSE(Leader()->GetItem(eItemType::Shield, 0));

  TapCell(kSight);
  ExpectCleanTexts();
  TapControl("Equip");
  ASSERT_TRUE(StepUntil([] { return !InfoShown(); }, 2));
  const Shared<UserItemData> rifle = USER::Inventory()->GetWeapon(Leader()->CharID(), 0);
  // Comparing the whole list proves the sight is the only part mounted.
  ASSERT_EQ(USER::Inventory()->GetPartIDs(rifle->Key()), std::vector<std::string>{kSight});

  // Off again, from its slot on the weapon panel.
  const auto slot = Backpack()->Weapon->Weapon->Slot_Sight;
  const auto point = GuiProbe::TouchPointOf(slot->Btn);
  ASSERT_TRUE(point);
  Tap(*point);
  ASSERT_TRUE(StepUntil(InfoShown, 2));
  Screenshot("MountedSight");
  TapControl("Take off");
  ASSERT_TRUE(StepUntil([] { return !InfoShown(); }, 2));
  EXPECT_TRUE(USER::Inventory()->GetPartIDs(rifle->Key()).empty());

  // The handgun is taken apart, and the advert's share comes on top.
  TapCell(kHandgun);
  TapControl("Take apart");
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
  TapControl("OK");
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowDisassemble>(); }, 2));
  // The advert's share is 40 % of the 5 scrap, which is 2, and it is on offer before anything is
  // watched.
  EXPECT_TRUE(GuiProbe::Shows("+2"));
  ExpectCleanTexts();
  Screenshot("Salvaged");
  // The basic 5 are paid before the advert; watching it lifts the gain to 7.
  EXPECT_EQ(Material(kScrap), scrap + 5);
  TapControl("UIWindowDisassemble/Watch");
  ASSERT_TRUE(StepUntil([] { return !UIWindowManager::IsShow<UIWindowDisassemble>(); }, 5));
  ASSERT_TRUE(StepUntil([&] { return Material(kScrap) == scrap + 7; }, 5));

  // Fetches the inventory anew on each call, so it holds for the reloaded data too. Owned and
  // InBackpack both at 1 mean the piece came off without being lost or doubled.
  const auto check = [&] {
    EXPECT_EQ(Owned(kShield), 1);
    EXPECT_EQ(InBackpack(kShield), 1);
    EXPECT_EQ(Owned(kSight), 1);
    EXPECT_EQ(InBackpack(kSight), 1);
    EXPECT_EQ(Owned(kHandgun), handguns - 1);
    EXPECT_EQ(Material(kScrap), scrap + 5 + 2);
    EXPECT_EQ(Material(kWire), wire + 2);  // 40 % of 2 rounds down to nothing
  };
  check();
  Restart();
  Launch();
  check();
}

}  // namespace
