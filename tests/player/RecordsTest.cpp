/*
 * Checks the sums and bookkeeping in the player's records: levels, squad slots, skills, costs,
 * drones, monsters, boxes, pins and shop stock. Several tests first put a few table rows in place
 * with UseRows, so that the expected numbers can be worked out from the test itself. They then
 * change the shared USER state or a UserWorld of their own and read the result back. What depends
 * on time is moved on by hand, through GameTime, Wait or Restart.
 */
#include "data/skills/ActiveSkillInfo.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserWorld.h"
#include "player/save/MinorRecords.h"
#include "player/squad/UserChar.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"
#include "world/MapData.h"

namespace {

class PlayerRecords : public EngineTest {};

TEST_F(PlayerRecords, ExperienceCarriesOverLevelsUpToTheLast) {
  UseRows("CharLvInfo: [{CharLv: 1, Exp: 100}, {CharLv: 2, Exp: 100}, {CharLv: 3, Exp: 200}, {CharLv: 49, Exp: 10}]");
  // Exp in a row is what it takes to leave that level. From level 1, a gain of 250 pays 100 and
  // 100 and leaves 50 at level 3. Level 0 counts up to 1, a negative gain changes nothing, and at
  // level 50 the rest is dropped.
  const struct {
    int Level, Exp, Gain, NewLevel, NewExp;
  } cases[] = {{1, 0, 99, 1, 99}, {1, 40, 60, 2, 0},   {1, 0, 250, 3, 50}, {1, 5, -3, 1, 5},
               {0, 0, 30, 1, 30}, {49, 0, 999, 50, 0}, {50, 0, 9, 50, 0}};
  for (const auto& c : cases) {
    UserChar character;
    character.Level = c.Level;
    character.Exp = c.Exp;
    int announced = 0;
    // SetExp adds its argument to what is there, and the callback gets the number of levels
    // gained, not the new level.
    character.SetExp(c.Gain, {Unowned, [&](int levels) { announced = levels; }});
    EXPECT_EQ(std::tie(character.Level, character.Exp), std::tie(c.NewLevel, c.NewExp)) << c.Level << " + " << c.Gain;
    EXPECT_EQ(announced, c.NewLevel - c.Level);
  }
}

TEST_F(PlayerRecords, ANewcomerJoinsAtTheLowestLevelAndSlotsCloseUp) {
  USER::GetLeader()->SetLevel(7);
  USER::UnlockChar("10002", 4)->SetLevel(4);
  // The members stand at 7 and 4, so the newcomer starts at 4.
  EXPECT_EQ(USER::UnlockChar("10003", 3)->Level, 4);
  // Unlocking someone who is already in the squad gives back the same member, and the 0 does not
  // replace slot 3.
  EXPECT_EQ(USER::UnlockChar("10003", 0)->TeamSlot, 3);
  // Slot 2 is empty, so the members in 3 and 4 each move down by one and 10002 ends in 3.
  USER::SortMembers();
  EXPECT_EQ(USER::GetTeams(), (std::vector{USER::GetChar("10001"), USER::GetChar("10003"), USER::GetChar("10002")}));
  EXPECT_EQ(USER::GetTeamSlot("10002"), 3);
}

TEST_F(PlayerRecords, SkillsStopAtTheirLastLevelAndActiveOnesRunOut) {
  UseRows(R"(
    SkillInfo: [{SkillID: Hardy, SkillMaxLv: 2, Option1Type: Health, Option1Value: [10, 25]}]
    ActiveSkillInfo: [{ActiveSkillID: AS10001, CoolTime: 30, BuffDuration: 5, IsChangeTracer: true, TracerType: TracerRed}])");
  const auto leader = USER::GetLeader();
  leader->SetLevel(5);
  // Both upgrades run, since && goes on only after a success; below, || goes on only after a
  // refusal, so both refusals are tried too.
  EXPECT_TRUE(leader->UpSkillLevel("Hardy") && leader->UpSkillLevel("Hardy"));
  EXPECT_FALSE(leader->UpSkillLevel("Hardy") || leader->UpSkillLevel("NoSuchSkill"));
  // Level 5 has given 4 points and two were spent; the refused upgrades cost nothing.
  EXPECT_EQ(leader->RemainSkillPoint(), 2);
  // The second level's value replaces the first: 25, not 10 + 25.
  EXPECT_EQ(leader->GetSkillValue(eOptionType::Health, eActiveCondition::None), 25);

  UserActiveSkill& skill = *leader->ActiveSkill;
  // The clock moves before the skill is updated, because Update is where the skill notices the
  // time that has passed.
  const auto pass = [&](float seconds) {
    USER::Data()->GameTime->Update(seconds);
    skill.Update();
  };
  skill.Set(ACTIVE_SKILL_INFO::Get("AS10001"));
  pass(4);
  EXPECT_TRUE(skill.ConfirmBuff(eActiveSkillType::AS10001) && skill.Tracer == eTracerType::TracerRed);
  // Five seconds in all end the buff and its tracer, but Data stays while the cooldown of 30 goes
  // on.
  pass(1);
  EXPECT_TRUE(!skill.ConfirmBuff(eActiveSkillType::AS10001) && skill.Tracer == eTracerType::None && skill.Data);
  // 4 + 1 + 25 makes the full 30 seconds, and the skill is cleared.
  pass(25);
  EXPECT_FALSE(skill.Data);
}

TEST_F(PlayerRecords, ACostIsPaidWholeFromPlainStacksOrNotAtAll) {
  const auto held = [](const char* id) { return USER::Inventory()->GetTotalCount(id, eStorageType::All); };
  USER::AddItem("50001", 5, 0);
  USER::AddItem("60001", 1, 0);
  USER::AddItem("60001", 3, 1);
  // Only one of the four 60001 is in a plain stack, so the cost of two fails, and the 50001 that
  // could be paid must stay untouched as well.
  EXPECT_FALSE(USER::UseStack(CountItems({{"50001", 2}, {"60001", 2}}), eStorageType::All));
  EXPECT_EQ(held("50001") + held("60001"), 9);
  EXPECT_TRUE(USER::UseStack(CountItems({{"50001", 2}, {"60001", 1}}), eStorageType::All));
  // 9 less the 2 and 1 paid.
  EXPECT_EQ(held("50001") + held("60001"), 6);
}

TEST_F(PlayerRecords, OnlyRepairedDronesGiveSkills) {
  UseRows(R"(
    DroneStatInfo:
      - {DroneID: "3001", Upgrade: 1, DroneSkill1: InvenSlot, DroneSkill1Value: 2.5}
      - {DroneID: "3002", Upgrade: 0, DroneSkill1: Scan}
      - {DroneID: "3002", Upgrade: 1, DroneSkill1: InvenSlot, DroneSkill1Value: 3})");
  const auto data = USER::Data();
  // The first drone is raised to grade 1, while the second stays at 0, where its Scan row must not
  // count.
  USER::GetNPC("3001", true)->Upgrade();
  USER::GetNPC("3002", true);
  data->UpdateDroneSkills();
  EXPECT_FALSE(data->HasDroneSkill(eDroneSkill::Scan));
  // Asked for as int, 2.5 is cut down to 2.
  EXPECT_EQ(data->GetDroneSkillValue<int>(eDroneSkill::InvenSlot), 2);
  USER::GetNPC("3002", false)->Upgrade();
  // The totals are gathered anew after the upgrade; both drones now count, and 2.5 + 3 gives 5.5.
  data->UpdateDroneSkills();
  EXPECT_EQ(data->GetDroneSkillValue(eDroneSkill::InvenSlot), 5.5f);
}

TEST_F(PlayerRecords, MonstersAreResetByKindAndFate) {
  using enum UserSpawnMob::eMobSpawnType;
  const struct {
    UserSpawnMob::eMobSpawnType Type;
    int HP;
    size_t DaysKept;
  } cases[] = {{Respawn, 5, 1},
               {Respawn, 0, 1},
               {Once, 5, 1},
               {Once, 0, 2},
               {Realtime, 5, 1},
               {Realtime, 0, 0},
               {Respawn, GameType::BrokenHP, 2}};
  for (const auto& c : cases) {
    UserWorld world;
    world.Mobs = {UserSpawnMob::Create("B", 1, 0, 0, "Mob", c.HP, {}, 3, c.Type)};
    size_t kept = 0;
    // Each day on which the mob is still listed adds one: 1 means that it is gone on day 4, 0 that
    // it goes at the first clean-up. A dead Once mob and one at BrokenHP stay on both days.
    for (int day : {3, 4}) {
      world.Day = day;
      world.CleanUpMob("A");
      kept += world.Mobs.size();
    }
    // c refers into the array, so the pointer difference is the number of the case.
    EXPECT_EQ(kept, c.DaysKept) << "case " << &c - cases;
  }
}

TEST(LiveCounts, AddUpByIdInTheOrderTheyCame) {
  UserLiveCounter counter;
  counter.Add("b", 2);
  counter.Add("a", 1);
  // Goes into the entry already there, 2 + 3 = 5, so the list keeps two entries with "b" in front.
  counter.Add("b", 3);
  EXPECT_TRUE(counter.Get("b") == 5 && counter.Get("a") == 1 && counter.Get("c") == 0);
  ASSERT_EQ(counter.List.size(), 2u);
  EXPECT_EQ(counter.List[0].LiveID, "b");
}

TEST_F(PlayerRecords, BoxesAndPinsKeepTheirIdentity) {
  UserWorld world;
  const auto placed = world.GetItem("A", 1, "50001", {1.254f, -3.5f}, 2, 2);
  world.GetItem("A", 2, "50001", {}, 1, 1);
  const auto elsewhere = world.GetItem("B", 2, "50001", {}, 1, 1);
  EXPECT_FALSE(world.GetItem("A", 3, "NoSuchItem", {}, 1, 1));
  // Positions are kept to two decimals, so 1.254 comes back as 1.25.
  EXPECT_EQ(placed->GetPos(), Vec2(1.25f, -3.5f));
  const auto first = world.DropItem("A", 9, false, DropItemBoxData::Create("50001"), {});
  const auto second = world.DropItem("A", 9, false, DropItemBoxData::Create("50002"), {});
  world.ClearItem(second);
  // A placed item that is cleared stays in the list with IsClear set, so its key remains known; a
  // dropped one does not stay.
  world.ClearItem(placed);
  MapData map;
  map.ID = "A";
  // The map now has a spawn for key 1 only, so the item with key 2 in A goes, while the one with
  // the same key in B is not touched.
  map.SpawnItems.emplace_back().Key = 1;
  world.CleanUpItem(map);
  EXPECT_EQ(world.Items, (std::vector{placed, elsewhere, first}));
  EXPECT_TRUE(placed->IsClear);

  for (float x : {0, 1, 2}) EXPECT_TRUE(world.AddPin("A", {x, 0}));
  EXPECT_FALSE(world.AddPin("A", {}));
  // Three pins are the limit. Deleting the one at index 1 makes room, and the new pin takes that
  // same place.
  EXPECT_TRUE(world.DelPin("A", 1) && world.AddPin("A", {7, 0}));
  EXPECT_EQ(world.GetPins("A", true)[1]->GetPos().x, 7);
}

class ShopRecords : public EngineTest {
 protected:
  // The rows have to be in place before Init. Timeless asks for resets but gives no time; it is
  // there only for Init to cope with.
  static Shared<UserShop> Open() {
    UseRows(R"(
      ShopTypeInfo:
        - {ShopTypeID: Van, IsReset: true, ResetTime: 1, IsLimit: true, LimitedValue: 1}
        - {ShopTypeID: Timeless, IsReset: true}
      ShopItemInfo: [{ShopItemID: Kit, IsLimited: true, LimitedValue: 1}, {ShopItemID: Shed, Only: true}]
      ShopItemListInfo: [{ShopTypeID: Van, MinLv: 1, MaxLv: 50, ShopItemID: Kit}])");
    USER::Shop()->Init();
    return USER::Shop();
  }
};

TEST_F(ShopRecords, APurchaseCountsOnlyAgainstTheStockItWasChosenFrom) {
  const auto shop = Open();
  // The key stands for the stock on offer now and is used again after that stock has been
  // replaced.
  const int64_t key = shop->GetKey("Van");
  USER::OnBuy("Van", "Kit", key, "", "");
  EXPECT_TRUE(shop->IsDone("Van") && shop->IsDone("Van", "Kit"));
  // ResetTime 1 is one minute, so this passes the reset. The purchase with the old key then leaves
  // the new stock at full count.
  Wait(60.1);
  USER::OnBuy("Van", "Kit", key, "", "");
  EXPECT_FALSE(shop->IsDone("Van") || shop->IsDone("Van", "Kit"));
  EXPECT_NEAR(shop->GetType("Van")->GetRemainTime(), 60, 0.2);
  EXPECT_FALSE(shop->GetItem("Van", "Shed", true));

  USER::OnBuy("NONE", "Shed", 0, "T1", "");
  USER::OnBuy("NONE", "Shed", 0, "T2", "");
  // Shed is sold only once, so just the first transaction is remembered as its purchase.
  EXPECT_TRUE(shop->IsDuplicated("Shed", "T1", "") && !shop->IsDuplicated("Shed", "T2", ""));
  EXPECT_TRUE(shop->AddCash("Shed", "T1") && !shop->AddCash("Shed", "T1"));
  // An empty transaction ID cannot tell two purchases apart, so it is never taken for a repeat.
  EXPECT_TRUE(shop->AddCash("Shed", "") && shop->AddCash("Shed", ""));
}

TEST_F(ShopRecords, ThePeriodFollowsTheClockWhileTheGameIsClosed) {
  Open();
  // Twenty seconds away leave 40 of the 60. A clock set back by 5000 seconds starts a full period
  // instead of a remaining time of over an hour.
  for (const auto& [away, remaining] : {std::pair{20, 40}, {40 + 130, 10}, {-5000, 60}}) {
    Restart(away);
    EXPECT_NEAR(Open()->GetType("Van")->GetRemainTime(), remaining, 0.1) << away;
  }
}

}  // namespace
