#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "world/GameTimeManager.h"
#include "world/WorldMain.h"

namespace {

// The rules of the world as a whole, in the running game, from the first field of a new game.
class WorldRules : public GameTest {
 protected:
  static Ref<WorldMain> Conductor() { return WorldMain::Inst(); }
  static Shared<UserWorld> Saved() { return USER::Data()->World; }
  static bool Spoken(const std::string& id) {
    const auto& list = USER::Data()->MonologueList;
    return std::ranges::find(list, id) != list.end();
  }
};

TEST_F(WorldRules, TheBackKeyWaitsForTheLoadAndForALivingLeader) {
  EnterWorld();
  EXPECT_FALSE(Conductor()->BlockEsc());
  Conductor()->IsLoading = true;
  EXPECT_TRUE(Conductor()->BlockEsc());
  Conductor()->IsLoading = false;
  CharManager::LeaderInst()->HP = 0;
  EXPECT_TRUE(Conductor()->BlockEsc());
}

TEST_F(WorldRules, TheLossNoticeNamesOnlyWhatLeftThePack) {
  EnterWorld();
  USER::Tutorial()->Check(eTutorialType::Found_Basecamp);
  USER::GetLeader()->SetLevel(6);
  const auto inventory = USER::Inventory();
  for (int round = 0; round < 8; ++round) {
    // A few of plain quality, many of good: counting both would name more of the plain than there are.
    USER::AddItem("50001", 4, 0);
    USER::AddItem("50001", 200, 1);
    const int before = inventory->GetTotalCount("50001", eStorageType::Inventory);
    Conductor()->OnGameOverPenalty();
    const int lost = before - inventory->GetTotalCount("50001", eStorageType::Inventory);
    EXPECT_GE(lost, 1);
    EXPECT_LE(lost, 30);
    EXPECT_THAT(Conductor()->GameOverPenaltyMsg, testing::HasSubstr(Format("x{0}", lost)));
    for (const auto& item : inventory->FindAll("50001", 0, eStorageType::Inventory)) inventory->DelItem(item->Key());
    for (const auto& item : inventory->FindAll("50001", 1, eStorageType::Inventory)) inventory->DelItem(item->Key());
  }
}

TEST_F(WorldRules, NothingIsLostInThePrologueOrBelowLevelSix) {
  EnterWorld();
  USER::AddItem("50001", 50, 0);
  Conductor()->OnGameOverPenalty();
  EXPECT_EQ(USER::Inventory()->GetTotalCount("50001", eStorageType::Inventory), 50);
  USER::Tutorial()->Check(eTutorialType::Found_Basecamp);
  for (const auto& saved : USER::Data()->CharList) saved->SetLevel(std::min(saved->Level, 5));
  Conductor()->OnGameOverPenalty();
  EXPECT_EQ(USER::Inventory()->GetTotalCount("50001", eStorageType::Inventory), 50);
  EXPECT_TRUE(Conductor()->GameOverPenaltyMsg.empty());
}

TEST_F(WorldRules, TheHunterIsLetLooseOnlyByABrightDawnSpentOutside) {
  EnterWorld();
  UseRows("CommonInfo: [{CommonID: HunterSpawnTime, Value: 2}]");
  Saved()->EnableHunter = false;
  Conductor()->PlayHunterTimer(false);
  Wait(3);
  EXPECT_FALSE(Saved()->EnableHunter);

  Conductor()->PlayHunterTimer(true);
  Wait(1);
  // A second dawn starts the count again.
  Conductor()->PlayHunterTimer(true);
  Wait(1.5);
  EXPECT_FALSE(Saved()->EnableHunter);
  Wait(1);
  EXPECT_TRUE(Saved()->EnableHunter);
  EXPECT_FALSE(Conductor()->HunterTimerCoroutine);
}

TEST_F(WorldRules, NightfallWarnsOnceAndDawnCountsTheDay) {
  EnterWorld();
  const int day = Saved()->Day;
  USER::Data()->GameTime->RemainTime = 0.1;
  Wait(0.5);
  EXPECT_TRUE(USER::Data()->GameTime->IsNight());
  EXPECT_TRUE(Spoken("SP0007"));
  GameTimeManager::Inst()->ForceTomorrow();
  EXPECT_EQ(Saved()->Day, day + 1);
  EXPECT_TRUE(USER::Data()->GameTime->IsDay());
}

TEST_F(WorldRules, AStoppedEmergencyFlightLeavesNoCoolDownBehind) {
  EnterWorld();
  Conductor()->IsCalledEMP = true;
  Conductor()->StopAircraft();
  EXPECT_FALSE(Conductor()->IsCalledEMP);
}

}  // namespace
