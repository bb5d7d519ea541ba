/*
 * Checks how the inventory stacks, moves, equips, uses up and saves items, both directly on
 * UserInventory and through the GameUtil functions that work on the same inventory. SetUp empties
 * it and sets up a small item table and limits of five, and the numbers in the tests follow from
 * these. Stacks and Counts set up and read back piles of scrap, and Reloaded makes a copy by way
 * of the saved text. The random test ties it together: it keeps its own account of what was added
 * and taken, and compares it with the inventory after each step.
 */
#include <gmock/gmock.h>

#include "combat/PlayData.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

using testing::ElementsAre;
using enum eStorageType;

namespace {

// These ids must match the rows in SetUp.
constexpr const char *kPistol = "17001", *kRifle = "10005", *kSight = "35001", *kSuppressor = "36001",
                     *kBrake = "37001", *kVest = "23001", *kRounds = "38002", *kGrenade = "40001", *kScrap = "50001",
                     *kBeans = "60001";

class InventoryTest : public EngineTest {
 protected:
  // The player's own inventory, emptied, with stacks of 10, and 3 scrap from a pistol.
  void SetUp() override {
    EngineTest::SetUp();
    inventory = USER::Inventory();
    // The loop runs over a copy, because DelItem takes entries out of Datas while it goes on.
    for (const auto& item : UserItems(inventory->Datas)) inventory->DelItem(item->Key());
    // The defaults hold for the rows below them: rounds, grenades, scrap and beans stack, while
    // weapons, the vest and the other parts take one entry each.
    UseRows(R"(
      ItemInfo:
        - {ItemID: 17001, ItemType: [Weapon, HG], Durability: 100, IsDisassemble: true}
        - {ItemID: 10005, ItemType: [Weapon, AR], Durability: 100}
        - {ItemID: 23001, ItemType: [Armor, Armor], Durability: 100}
        - {ItemID: 35001, ItemType: [TuningParts, Sight]}
        - {ItemID: 36001, ItemType: [TuningParts, Suppressor]}
        - {ItemID: 37001, ItemType: [TuningParts, MuzzleBrake]}
        - defaults: {IsStack: true, StackMax: 10}
        - {ItemID: 38002, ItemType: [TuningParts, Bullet]}
        - {ItemID: 40001, ItemType: [Grenade, Grenade]}
        - {ItemID: 50001, ItemType: [Material, Material]}
        - {ItemID: 60001, ItemType: [Recovery, Food]}
      ProductionInfo: [{ProductID: P, ProductItemID: [17001, 1], Material1ItemID: [50001, 6, 3]}]
      CommonInfo: [{CommonID: RepairValue, Value: 25}]
    )");
    PlayData::SquadInst()->InvenSlotMax = 5;
    PlayData::SquadInst()->GrenadeMax = 5;
  }

  UserItems Stacks(std::vector<int> counts, bool isStorage = false) {
    // Ten for each count give every one a full stack of its own, which is then cut down. No
    // carried scrap stack may have room beforehand, or the new pieces would go into it first and
    // the wrong stacks would be changed.
    const UserItems stacks = inventory->AddItem(kScrap, 10 * static_cast<int>(counts.size()), 0);
    for (size_t i = 0; i < counts.size(); ++i) {
      stacks[i]->SetCount(counts[i]);
      stacks[i]->SetIsStorage(isStorage);
    }
    return stacks;
  }

  std::vector<int> Counts(eStorageType side, const std::string& itemID = kScrap) {
    std::vector<int> counts;
    for (const auto& stack : inventory->FindAll(itemID, 0, side)) counts.push_back(stack->Count());
    return counts;
  }

  // Goes through the dumped text, so anything that the text does not hold is missing from the
  // copy. Init has to follow, as the saved rows do not include Datas.
  Shared<UserInventory> Reloaded() {
    Shared<UserInventory> copy;
    FromJson(copy, Json::Parse(ToJson(inventory).Dump()));
    copy->Init();
    return copy;
  }

  Shared<UserInventory> inventory;
};

// A reloaded inventory holds other objects, so two inventories are compared by these lines and not
// by their pointers.
std::vector<std::string> Views(const UserInventory& inventory) {
  std::vector<std::string> lines;
  for (const auto& item : inventory.Datas) {
    lines.push_back(Format("{0} {1} x{2} q{3} {4} {5} {6} {7} {8} {9}", item->Key(), item->ID, item->Count(),
                           item->Quality(), item->IsStorage(), item->OwnerChar(), item->OwnerItem(), item->Slot(),
                           item->Durability(), item->Ammo()));
  }
  return lines;
}

TEST_F(InventoryTest, AddingTopsUpOneStackAndAmmunitionHasNoLimit) {
  const UserItems old = Stacks({7, 4});
  EXPECT_EQ(inventory->AddItem(kScrap, 15, 0).front(), old.front());
  // Only the first open stack is topped up: 3 of the 15 fill the 7, and the other 12 make stacks
  // of 10 and 2. The stack of 4 stays as it is.
  EXPECT_THAT(Counts(All), ElementsAre(10, 4, 10, 2));

  inventory->AddItem(kRounds, 5, 0);
  inventory->AddItem(kRounds, 20, 0);
  EXPECT_THAT(Counts(All, kRounds), ElementsAre(25));

  // Four scrap stacks leave one of five slots, and the rounds take none. The second vest is still
  // added, but marked as overflow.
  EXPECT_FALSE(inventory->AddItem(kVest, 0)->Overflow);
  EXPECT_TRUE(inventory->AddItem(kVest, 0)->Overflow);
  EXPECT_FALSE(inventory->AddItem("nothing", 0));
}

TEST_F(InventoryTest, UsingTakesCarriedAndSmallStacksFirstOrNothing) {
  Stacks({1}, true);
  const UserItems carried = Stacks({5, 3});
  // Only 8 are carried, so a use of 9 fails and takes nothing.
  EXPECT_FALSE(inventory->UseStack(kScrap, 9, 0, Inventory));
  EXPECT_TRUE(inventory->UseStack(kScrap, 6, 0, All));
  // The 6 come from the carried stack of 3 and then from the 5, leaving 2; the stored piece is not
  // touched.
  EXPECT_THAT(Counts(All), ElementsAre(1, 2));
  // An emptied stack leaves the inventory, but whoever still holds the object reads a count of 0.
  EXPECT_EQ(carried[1]->Count(), 0);

  inventory->AddItem(kRounds, 12, 0);
  EXPECT_FALSE(inventory->UseBullet(kRounds, 0));
  EXPECT_FALSE(inventory->UseBullet(kRounds, -5));
  EXPECT_THAT(Counts(All, kRounds), ElementsAre(12));
  // Unlike UseStack, this succeeds with fewer than asked for and takes all 12.
  EXPECT_TRUE(inventory->UseBullet(kRounds, 30));
  EXPECT_THAT(Counts(All, kRounds), ElementsAre());
}

TEST_F(InventoryTest, AFailedMoveKeepsWhatItMergedAndAmmunitionMovesSingly) {
  Stacks({8}, true);
  EXPECT_FALSE(inventory->InventoryToStorage(Stacks({9}).front(), 1));
  // Two of the 9 fill the stored 8 up to 10. The other 7 find no slot, so the move answers false,
  // but the two are not moved back.
  EXPECT_THAT(Counts(All), ElementsAre(10, 7));

  EXPECT_TRUE(inventory->InventoryToStorage(inventory->AddItem(kGrenade, 4, 0).front(), 2));
  // Of the 4 grenades only one changes sides, where other stacks move whole.
  EXPECT_THAT(Counts(All, kGrenade), ElementsAre(3, 1));
}

TEST_F(InventoryTest, EveryMoveRaisesTheChangeEventWhateverItsOutcome) {
  const Shared<UserItemData> stored = Stacks({8}, true).front(), carried = Stacks({9}).front();
  const Shared<UserItemData> gone = inventory->AddItem(kBeans, 0);
  inventory->DelItem(gone->Key());
  int events = 0;
  inventory->UpdateEvent.Add({Unowned, [&](const std::string&) { ++events; }});
  const struct {
    Shared<UserItemData> item;
    eStorageType to;
    int freeSlots;
    bool moved;
  } moves[] = {{stored, Storage, 1, false},   // there already
               {gone, Inventory, 1, false},   // deleted
               {carried, Storage, 0, false},  // tops the stored stack up, but has no slot for the rest
               {carried, Storage, 1, true}};
  // The order of the moves matters: the third leaves 7 carried, and these are what the fourth puts
  // into a slot of their own. Refused moves raise the event once as well.
  for (const auto& [item, to, freeSlots, moved] : moves) {
    const int before = events;
    EXPECT_EQ(inventory->MoveItem(item, to, freeSlots), moved) << item->ID;
    EXPECT_EQ(events, before + 1) << item->ID;
  }
  EXPECT_THAT(Counts(Storage), ElementsAre(10, 7));
}

TEST_F(InventoryTest, EquippingFreesThePlace) {
  const auto pistol = inventory->AddItem(kPistol, 0), rifle = inventory->AddItem(kRifle, 0);
  const auto suppressor = inventory->AddItem(kSuppressor, 0), brake = inventory->AddItem(kBrake, 0);
  inventory->Equip(pistol->Key(), "a", 1);
  // The rifle takes the pistol's place in slot 1 of the same owner; in the same way the brake
  // below pushes the suppressor off the muzzle.
  inventory->Equip(rifle->Key(), "a", 1);
  inventory->Equip(suppressor->Key(), rifle->Key());
  inventory->Equip(brake->Key(), rifle->Key());
  EXPECT_THAT(inventory->GetEquipedAll("a"), ElementsAre(rifle, brake));
  // The pistol and the suppressor, now both unequipped, are counted; the rifle in hand and the
  // brake on it are not.
  EXPECT_EQ(inventory->ShowCount(), 2);

  GameUtil::DestroyItem(rifle);
  // DestroyItem leaves the rifle and its brake together; it is DropItem that takes both out of the
  // inventory.
  EXPECT_EQ(inventory->GetParent(brake->Key()), rifle);
  GameUtil::DropItem(rifle, {}, false);
  EXPECT_THAT(inventory->Datas, ElementsAre(pistol, suppressor));
}

// Rows made by hand are saved with the item, and each kind can be taken off alone.
TEST_F(InventoryTest, AKeyHasOneRowOfEachKind) {
  const auto rifle = inventory->AddItem(kRifle, 0), scrap = Stacks({4})[0];
  EXPECT_TRUE(inventory->AddOwnerChar(rifle->Key()));
  // A second row of the same kind for one key is refused, and the first stays.
  EXPECT_FALSE(inventory->AddOwnerChar(rifle->Key()));
  EXPECT_TRUE(inventory->AddOwnerItem(rifle->Key()) && !inventory->AddOwnerItem(rifle->Key()));
  EXPECT_EQ(inventory->OwnerChars.size(), 1u);
  // A key without an item, like -5, is left out of the answer.
  EXPECT_EQ(inventory->GetItemIds({rifle->Key(), -5, scrap->Key()}), (std::vector<std::string>{kRifle, kScrap}));

  inventory->DelWeapon(rifle->Key());
  inventory->DelDurability(rifle->Key());
  inventory->DelCount(scrap->Key());
  // The rows taken off must stay away after loading, while the owner row made by hand comes back.
  const auto reloaded = Reloaded();
  EXPECT_TRUE(reloaded->Weapons.empty() && reloaded->Durabilitys.empty() && reloaded->Counts.empty());
  EXPECT_EQ(reloaded->OwnerItems.size(), 1u);
}

TEST_F(InventoryTest, AnItemWithoutARowIsHiddenAndWrittenBack) {
  // No item row has the ID \"gone\". The comparison at the end is of text, so the order of the
  // keys and the form of the numbers here must be exactly what Dump writes.
  const std::string saved =
      R"({"Items":[{"Key":3,"ID":"gone","Date":"17","IsStorage":false}],"LastItemKey":4,)"
      R"("OwnerChars":[{"Key":3,"Value":"a"}],"OwnerItems":[],"Durabilitys":[{"Key":3,"Value":2.5}],)"
      R"("Weapons":[{"Key":3,"Slot":1,"Level":2,"Exp":3,"Ammo":4,"BulletID":"b"}],"Counts":[],)"
      R"("Qualitys":[{"Key":3,"Value":1}]})";
  UserInventory loaded;
  FromJson(loaded, Json::Parse(saved));
  loaded.Init();
  EXPECT_TRUE(loaded.Datas.empty());
  EXPECT_TRUE(loaded.GetEquipedAll("a").empty());
  EXPECT_EQ(ToJson(loaded).Dump(), saved);
}

TEST_F(InventoryTest, RandomPlayNeverMakesOrLosesAnItem) {
  const std::vector<std::string> ids{kPistol, kRifle,  kSight,   kSuppressor, kBrake,
                                     kVest,   kRounds, kGrenade, kScrap,      kBeans};
  // The account, by item and quality. Each case below changes it by what the call is expected to
  // do, so a call that does more or less shows up as a difference.
  std::map<std::pair<std::string, int>, int> owned;
  UserItems seen;  // deleted ones too: windows keep those
  // Gives 0 up to count - 1 and so can serve as an index. The count must not be 0, which is why
  // the next helper checks for an empty list.
  const auto below = [](size_t count) { return Rng::Int(0, static_cast<int>(count)); };
  const auto any = [&](const UserItems& items) { return items.empty() ? nullptr : items[below(items.size())]; };

  for (int step = 0; step < 4000; ++step) {
    const std::string& id = ids[below(ids.size())];
    const int quality = ITEM_INFO::UseQuality(id) ? below(2) : 0;
    const int count = 1 + below(ITEM_INFO::Get(id)->IsStack ? 25 : 2);
    const Shared<UserItemData> item = any(inventory->Datas), other = any(inventory->Datas);
    // With nothing in the inventory the step always adds. The other cases may therefore use item
    // and other without a check, since both are drawn from the same list.
    switch (item ? below(8) : 0) {
      case 0:
        for (const auto& added : inventory->AddItem(id, count, quality)) seen.push_back(added);
        owned[{id, quality}] += count;
        break;
      case 1:
        // All or nothing: the account changes only if the use succeeds.
        if (inventory->UseStack(id, count, quality, static_cast<eStorageType>(below(3)))) owned[{id, quality}] -= count;
        break;
      case 2:
        // UseBullet takes what there is, up to the count. The total has to be read before the
        // call, as the rounds are gone after it.
        owned[{kRounds, 0}] -= std::min(count, inventory->GetTotalBullet(kRounds, false));
        inventory->UseBullet(kRounds, count);
        break;
      case 3:
        // A count above the stack's own removes nothing. This too is booked first, because DelItem
        // changes the count it is compared with.
        if (count <= item->Count()) owned[{item->ID, item->Quality()}] -= count;
        inventory->DelItem(item->Key(), count);
        break;
      case 4:
        if (item->Type() == eItemType::Weapon || item->ID == kVest)
          inventory->Equip(item->Key(), below(2) ? "a" : "b", below(2));
        break;
      case 5:
        if (item->Type() == eItemType::TuningParts && item->ID != kRounds && other->Type() == eItemType::Weapon) {
          inventory->Equip(item->Key(), other->Key());
        } else {
          inventory->Unequip(item);
        }
        break;
      default:
        // Two of the eight draws end here. One move in four takes an item from seen, which may be
        // deleted by now, and none of them may change the totals.
        inventory->MoveItem(below(4) ? item : any(seen), below(2) ? Storage : Inventory, below(2));
    }

    std::map<std::pair<std::string, int>, int> held;
    std::set<std::string> places;
    // Kinds that are used up stay in the account with 0, so they need an entry here too, or the
    // two maps would differ.
    for (const auto& [kind, total] : owned) held[kind] = 0;
    for (const auto& view : inventory->Datas) {
      ASSERT_GT(view->Count(), 0);
      held[{view->ID, view->Quality()}] += view->Count();
      const std::string place = Format("{0} {1} {2} {3} {4}", view->OwnerChar(), view->OwnerItem(), view->Slot(),
                                       view->Type(), GameUtil::GetSlot(view->SubType()));
      // Two equipped items must never share a place, such as two muzzle parts on one rifle; insert
      // reports a place that is already taken.
      ASSERT_TRUE(!view->IsEquiped() || places.insert(place).second) << place;
    }
    ASSERT_EQ(held, owned) << "step " << step;
    if (step % 200 == 0) ASSERT_EQ(Views(*Reloaded()), Views(*inventory));
  }
}

TEST_F(InventoryTest, RoomCountsOpenStacksFreeSlotsAndGrenades) {
  Stacks({10, 10, 5});
  inventory->AddItem(kGrenade, 4, 0);
  // Scrap has 5 places in the open stack and 10 in each of two free slots, 25 in all. The vest
  // finds 2 slots, so grenades take none; their room is 5 less the 4 carried. Rounds fit in any
  // number.
  const std::pair<const char*, int> fits[] = {{kScrap, 25}, {kVest, 2}, {kGrenade, 1}, {kRounds, 500}, {"nothing", 0}};
  for (const auto& [id, room] : fits) EXPECT_EQ(GameUtil::ConfirmInventorySlot(id, 500, 0), room) << id;
}

TEST_F(InventoryTest, DroppingACountTakesWhatThereIs) {
  Stacks({10, 10, 8});
  GameUtil::DropItem({}, kScrap, 0, 25, true);
  EXPECT_THAT(Counts(All), ElementsAre(3));
  // Asking for 30 when 3 are left drops the 3 instead of failing.
  GameUtil::DropItem({}, kScrap, 0, 30, true);
  EXPECT_TRUE(inventory->Datas.empty());
}

TEST_F(InventoryTest, TakingApartDropsOnlyTheNewStacksThatFindNoSlot) {
  const UserItems vests = inventory->AddItem(kVest, 5, 0);
  // Five vests fill the slots, so the scrap overflows until one vest is deleted. After that no
  // slot is free.
  ASSERT_TRUE(Stacks({2}).front()->Overflow);
  inventory->DelItem(vests[0]->Key());
  const auto takeApart = [](int count, bool isAds) {
    GameUtil::Disassemble(ITEM_INFO::Get(kPistol), 0, count, isAds, false, {});
  };

  takeApart(1, false);
  EXPECT_THAT(Counts(All), ElementsAre(5));
  takeApart(1, true);
  EXPECT_THAT(Counts(All), ElementsAre(6));
  takeApart(3, false);
  // Three pistols give 9 scrap: 4 fill the stack of 6, and the other 5 would need a new slot, so
  // they are dropped.
  EXPECT_THAT(Counts(All), ElementsAre(10));
}

TEST_F(InventoryTest, RepairToolsAreCountedOverTheWholeList) {
  const UserItems vests = inventory->AddItem(kVest, 4, 0);
  const float left[] = {90, 90, 99.5f, 74};
  for (size_t i = 0; i < vests.size(); ++i) vests[i]->SetDurability(left[i]);
  EXPECT_EQ(GameUtil::CalRepairTools(vests[2]), 0);
  EXPECT_EQ(GameUtil::CalRepairTools(vests[3]), 2);
  // One tool mends 25 points. The two vests at 90 lack 20 together, which one tool covers, whereas
  // counting each vest alone would give two. The vest at 74 lacks 26 and needs two.
  EXPECT_EQ(GameUtil::CalRepairTools(UserItems{vests[0], vests[1], vests[2]}), 1);
}

TEST_F(InventoryTest, PartsShowInTheSlotsOfTheirGun) {
  using enum eSlotType;
  using Hand = eWeaponHandType;
  const std::tuple<eTuningPartSlot, bool, Hand, eSlotType> cases[] = {
      {eTuningPartSlot::Stock, true, Hand::Gun_1H, Gun_1H_Stock},
      {eTuningPartSlot::Grip, false, Hand::Gun_1H, Gun_1H_S_Grip},
      {eTuningPartSlot::Sight, true, Hand::Gun_2H, Gun_2H_Sight},
      {eTuningPartSlot::Muzzle, false, Hand::Gun_2H, Gun_2H_S_Muzzle},
      {eTuningPartSlot::Light, false, Hand::Gun_UH, Gun_UH_Light},
      {eTuningPartSlot::Sight, true, Hand::Gun_UH, None},
      {eTuningPartSlot::Bullet, true, Hand::Gun_2H, None},
      {eTuningPartSlot::Mag, true, Hand::Knife, None}};
  for (const auto& [part, isMain, hand, expected] : cases) {
    eSlotType slot{};
    // The call answers true even where the gun has no place for the part; the slot is then None.
    EXPECT_TRUE(GameUtil::GetPartSlotType(eItemType::TuningParts, part, isMain, hand, slot));
    EXPECT_EQ(slot, expected);
  }
  // ETC must stay the last subtype, since values after it would not be checked here.
  for (int subType = 0; subType <= static_cast<int>(eItemSubType::ETC); ++subType) {
    EXPECT_THAT(GameUtil::GetItemSubTypeText(static_cast<eItemSubType>(subType)), Not(testing::StartsWith("TXT_")));
  }
}

}  // namespace
