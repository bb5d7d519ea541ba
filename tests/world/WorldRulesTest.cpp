#include <functional>

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/Resources.h"
#include "engine/text/WorldText.h"
#include "foundation/Util.Screen.h"
#include "monsters/Monster_PC_Aircraft.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/online/SocialServiceManager.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "ui/InteractionDialog.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/controls/UIFillButton.h"
#include "world/BgManager.h"
#include "world/GameTimeManager.h"
#include "world/GameUtil.World.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/MapData.h"
#include "world/WorldMain.h"
#include "world/ZoneSpawnData.h"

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

  // Reaching the camp in time ends the count without a hunt.
  Saved()->EnableHunter = false;
  Conductor()->PlayHunterTimer(true);
  const std::string camp = ZONE_INFO::GetBasecamp()->ZoneDateID;
  Conductor()->MoveMap(camp, Vec3(7.8f, 5.3f, 0));
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == camp && !Conductor()->IsLoading; }));
  Wait(3);
  EXPECT_FALSE(Saved()->EnableHunter);
  EXPECT_FALSE(Conductor()->HunterTimerCoroutine);
}

TEST_F(WorldRules, NightfallWarnsOnceAndDawnCountsTheDay) {
  EnterWorld();
  const int day = Saved()->Day;
  USER::Data()->GameTime->RemainTime = 0.1;
  Wait(0.5);
  EXPECT_TRUE(USER::Data()->GameTime->IsNight());
  EXPECT_TRUE(Spoken("SP0007"));
  Wait(2);
  TapKey("Escape");  // the guide to the night opens the first time
  Wait(1);
  Screenshot("Nightfall");
  GameTimeManager::Inst()->ForceTomorrow();
  EXPECT_EQ(Saved()->Day, day + 1);
  EXPECT_TRUE(USER::Data()->GameTime->IsDay());
}

// Indoors the light stays as the room has it, but dusk and dawn still come by the clock.
TEST_F(WorldRules, AnInteriorsOwnLightNeitherCountsNorSkipsADay) {
  EnterWorld();
  USER::Data()->HelpCheckList.push_back("HELP005");  // the guide to the night would pause the game
  for (const auto& [room, lit] : {std::pair{"Farmhouse_1F", true}, std::pair{"Farmhouse_B1", false}}) {
    SCOPED_TRACE(room);
    Conductor()->MoveMap(room, Vec3());
    ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == room && !Conductor()->IsLoading; }));
    ASSERT_EQ(GameUtil::IsDay(), lit);
    const Shared<UserGameTime> clock = USER::Data()->GameTime;
    const int day = Saved()->Day;
    USER::Data()->MonologueList.clear();
    Saved()->EnableHunter = false;
    Conductor()->HunterTimerCoroutine.Stop();
    Conductor()->HunterTimerCoroutine = nullptr;

    if (clock->IsDay()) {
      clock->RemainTime = 0.1;
      Wait(0.5);
    }
    ASSERT_TRUE(clock->IsNight());
    EXPECT_EQ(Saved()->Day, day);
    EXPECT_TRUE(Spoken("SP0007"));
    EXPECT_FALSE(Conductor()->HunterTimerCoroutine);

    clock->RemainTime = 0.1;
    Wait(0.5);
    ASSERT_TRUE(clock->IsDay());
    EXPECT_EQ(Saved()->Day, day + 1);
    EXPECT_TRUE(Conductor()->HunterTimerCoroutine);
  }
}

TEST_F(WorldRules, RestoredPurchasesAreGrantedWithoutASignIn) {
  LaunchToTitle();
  // As if the sign-in had never gone through: the list of achievements is never coming.
  SocialServiceManager::Inst()->IsLoadedAchievements = false;
  USER::Data()->RestoreDatas = {"Tokens", "NoSuchOffer"};
  const int before = USER::Inventory()->GetTotalCount("70001", eStorageType::Inventory);
  USER::Tutorial()->Opening = true;
  TapControl("UIWindowIntroMain/Start");
  WaitForScene("World");
  // The purchases come once the world gives up waiting for the achievements.
  WaitForText(STRING::Get("TXT_RECEIVED_PRODUCT"), 45);
  EXPECT_EQ(USER::Inventory()->GetTotalCount("70001", eStorageType::Inventory), before + 200);
  EXPECT_TRUE(USER::Data()->RestoreDatas.empty());
  EXPECT_FALSE(SocialServiceManager::Inst()->IsLoadedAchievements);
}

TEST_F(WorldRules, ZoneChangesLeaveNothingBehind) {
  EnterWorld();
  std::vector<std::string> maps;
  for (const std::string& path : Resources::List("MapData", "txt")) {
    if (path.find('#') == std::string::npos) maps.push_back(path.substr(path.find('/') + 1));
  }
  const auto round = [&] {
    for (const std::string& id : maps) {
      Conductor()->MoveMap(id, Vec3(0, 0, 0));
      ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == id && !Conductor()->IsLoading; }, 30)) << id;
      Step(3);
    }
  };
  // The pools keep as many copies as a zone ever needed at once, which depends on the luck of its spawns; all else
  // that a zone makes must go with it.
  const auto outsideThePools = [] {
    std::function<int(const SceneNode&)> count = [&](const SceneNode& node) {
      int nodes = 1;
      for (const SceneNode* child : node.PeekChildren()) nodes += count(*child);
      return nodes;
    };
    int nodes = 0;
    for (const SceneNode* root : SceneGraph::Roots()) {
      if (!root->Name.starts_with("Pool_")) nodes += count(*root);
    }
    return nodes;
  };
  round();
  const int nodes = outsideThePools();
  round();
  EXPECT_EQ(outsideThePools(), nodes);
  EXPECT_EQ(Saved()->LastZoneID, maps.back());
}

TEST_F(WorldRules, ARevivalStandsTheSquadUpOnTheSpotOnceASleep) {
  EnterWorld();
  USER::Tutorial()->Check(eTutorialType::Found_Basecamp);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec2 fellAt = CharManager::LeaderPos();
  leader->OnDamage(nullptr, nullptr, leader->MaxHP * 10, eHitType::BodyT);
  WaitForText(STRING::Get("TXT_GAMEOVER_TITLE"));
  TapControl("UIWindowGameOver/Revive");
  EXPECT_EQ(Conductor()->GameOverState, eGameOverState::Revive);
  EXPECT_TRUE(leader->IsMaxHP());
  EXPECT_FALSE(USER::Data()->IsRevive);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_LT(Math::Distance(CharManager::LeaderPos(), fellAt), 0.5f);
}

TEST_F(WorldRules, APointInAnObstacleComesOutOntoOpenGroundWithinTheArea) {
  EnterWorld();
  const Rect2 area = Rect2::Around({-17, -6}, {20, 20});
  const Vec3 inCart = GameUtil::AdjustPos({-17, -6, 2}, area);  // the collapsed cart of the start zone
  EXPECT_TRUE(BgManager::PointIsValid(inCart));
  EXPECT_EQ(inCart.z, 0);
  EXPECT_LT(Math::Distance(Vec2(inCart), Vec2(-17, -6)), 3.5f);
  EXPECT_EQ(GameUtil::AdjustPos({-40, -5, 1}, area), Vec3(-27, -5, 0)) << "clamped into the area";
}

TEST_F(WorldRules, AnEmergencyFlightWithoutItsAircraftStillCarriesTheSquad) {
  EnterWorld();
  const std::string camp = ZONE_INFO::GetBasecamp()->ZoneDateID;
  Conductor()->CallEMP(camp, Vec3(7.8f, 5.3f, 0));
  EXPECT_TRUE(Conductor()->IsCalledEMP);
  EXPECT_FALSE(GateManager::Inst()->IsEnabled) << "no gate works while the flight is on its way";
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == camp && !Conductor()->IsLoading; }, 20));
  Wait(1);
  EXPECT_TRUE(GateManager::Inst()->IsEnabled);
  EXPECT_FALSE(Conductor()->IsCalledEMP);
  EXPECT_FALSE(Conductor()->CoroutineCallAircraft);
}

// A working landing pad shows its own tilt-rotor parked on it. An aircraft called to the pad comes down where that one
// stands, and so does the one that sets the squad down at the far pad: while a called aircraft is in sight the pad's
// own craft is not shown, and before and after it is, so the pad never shows two crafts and stands empty only while a
// flight is under way: not for the seconds that the one that set the squad down flies on out of sight. The pad's name
// is its craft's, and goes with it: it names no empty pad while a called one comes in or flies off.
TEST_F(WorldRules, ALandingPadsOwnCraftGivesWayToAnAircraftCalledToIt) {
  EnterWorld();
  for (const char* id : {"3005", "3007"}) USER::GetNPC(id, true)->Grade = 1;  // the crew and the pad mended
  const std::string camp = ZONE_INFO::GetBasecamp()->ZoneDateID, hollows = "Zone_X12Y15";
  const auto padOf = [](const std::string& mapID) {
    const auto map = MapData::Load(mapID);
    if (!map) throw std::runtime_error("no map " + mapID);
    const auto spawn = std::ranges::find(map->SpawnNpcs, "3007", &ZoneNpcSpawnData::ID);
    if (spawn == map->SpawnNpcs.end()) throw std::runtime_error("no landing pad in " + mapID);
    return spawn->Pos();
  };
  const auto called = [] {
    return std::ranges::any_of(CharManager::Inst()->CharList,
                               [](const Ref<BaseChar>& c) { return c && c.As<Monster_PC_Aircraft>(); });
  };
  // How far past the right of the camera's view the middle of a called aircraft stands, in units; below 0 in view.
  const auto pastView = [] {
    float past = -1e9f;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (c && c.As<Monster_PC_Aircraft>())
        past = std::max(past, c->GetNode().Position().x - Util::GetCameraBounds(Camera::Main()).Max().x);
    }
    return past;
  };
  const auto parked = [] {
    const Ref<NPC> pad = BgManager::GetNPC("3007");
    const Ref<SceneNode> craft = pad ? pad->ParkedCraft() : nullptr;
    return craft ? std::optional(craft->IsActiveSelf()) : std::nullopt;
  };
  const auto named = [] {
    const Ref<NPC> pad = BgManager::GetNPC("3007");
    return pad && pad->Name && pad->Name->GetNode().IsActiveInTree();
  };
  const auto marked = [] {
    const Ref<NPC> pad = BgManager::GetNPC("3007");
    const auto mark = pad && pad->Interaction ? pad->Interaction->MyDialog.Lock() : nullptr;
    return mark && mark->GetNode().IsActiveInTree();
  };
  const struct {
    const char* Name;
    void (WorldMain::*Call)(const std::string&, Vec3);
  } cases[] = {{"the tilt-rotor", &WorldMain::CallOsprey}, {"the helicopter", &WorldMain::CallUH60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Conductor()->MoveMap(camp, padOf(camp) - Vec3(0, 1, 0));
    ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == camp && !Conductor()->IsLoading; }, 30));
    Step(3);
    ASSERT_EQ(InteractionManager::Inst()->NearObj, BgManager::GetNPC("3007")->Interaction) << "by the pad";
    ASSERT_EQ(parked(), std::optional(true)) << "before the call";
    EXPECT_TRUE(named()) << "before the call";
    EXPECT_TRUE(marked()) << "before the call";

    (Conductor().Get()->*c.Call)(hollows, padOf(hollows));
    int shownTogether = 0, seenAway = 0, landedThere = 0, namedAway = 0, markedAway = 0;
    const bool over = StepUntil(
        [&] {
          const auto own = parked();
          if (own && *own && called() && pastView() < 0) ++shownTogether;
          if (own && !*own) {
            ++seenAway;
            if (named()) ++namedAway;
            if (marked()) ++markedAway;
            // Half a craft's width and a little more past the view, it is out of sight.
            if (!called() || pastView() > 3) ADD_FAILURE() << "the pad stands empty in " << BgManager::CurMapID();
          }
          if (BgManager::CurMapID() == hollows && called()) ++landedThere;
          return BgManager::CurMapID() == hollows && !Conductor()->IsLoading && !Conductor()->CoroutineCallAircraft;
        },
        60);
    ASSERT_TRUE(over);
    EXPECT_GT(landedThere, 0) << "the squad was set down at the Hollows' pad";
    EXPECT_GT(seenAway, 0);
    EXPECT_EQ(shownTogether, 0) << "frames with both crafts on the pad";
    EXPECT_EQ(namedAway, 0) << "frames with the pad's name and not its craft";
    EXPECT_EQ(markedAway, 0) << "frames with the pad's mark and not its craft";
    EXPECT_FALSE(called());
    EXPECT_EQ(parked(), std::optional(true)) << "after the flight";
    EXPECT_TRUE(named()) << "after the flight";
    EXPECT_TRUE(marked()) << "after the flight";
  }
}

// The emergency button cools down for 10 s when its flight lands, and only then: a flight stopped on its way (here by
// the return to the camp that follows a game over) leaves no cool-down at the next zone entries.
TEST_F(WorldRules, TheEmergencyButtonCoolsDownAfterAFlightThatLandedOnly) {
  EnterWorld();
  const auto button = [] { return UIWindowWorldHud::Inst()->EmpServiceBtn; };
  const std::string camp = ZONE_INFO::GetBasecamp()->ZoneDateID, field = BgManager::CurMapID();
  const Vec3 inField = CharManager::LeaderPos();
  const auto arrives = [&](const std::string& map) {
    return StepUntil([&] { return BgManager::CurMapID() == map && !Conductor()->IsLoading; }, 30);
  };
  ASSERT_FALSE(button()->IsFilling());

  Conductor()->CallEMP(camp, Vec3(7.8f, 5.3f, 0));
  ASSERT_TRUE(arrives(camp));
  EXPECT_TRUE(button()->IsFilling());
  EXPECT_NEAR(button()->RemainTime(), 10, 1);
  Wait(11);
  EXPECT_FALSE(button()->IsFilling());
  Conductor()->MoveMap(field, inField);
  ASSERT_TRUE(arrives(field));
  EXPECT_FALSE(button()->IsFilling()) << "the landed flight is over";

  Conductor()->CallEMP(camp, Vec3(7.8f, 5.3f, 0));
  Wait(2);
  ASSERT_TRUE(Conductor()->CoroutineCallAircraft) << "on its way";
  Conductor()->GoBasecamp();
  ASSERT_TRUE(arrives(camp));
  ASSERT_TRUE(StepUntil([&] { return !Conductor()->GoBaseCampCoroutine; }, 30));
  EXPECT_FALSE(button()->IsFilling());
  Conductor()->MoveMap(field, inField);
  ASSERT_TRUE(arrives(field));
  EXPECT_FALSE(button()->IsFilling());
}

}  // namespace
