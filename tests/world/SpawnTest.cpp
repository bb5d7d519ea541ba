/*
 * Checks when night monsters and the hunter come, where they may stand and what calls them off,
 * and that the cameras and the fog take up a new leader. Spawning swaps a made-up zone into
 * BgManager in place of a loaded map; each case then starts the spawner and lets time pass. What
 * came is read from the saved records and from the list of characters. The waits are tied to the
 * zone's interval of 2 s and to the hunter's delay, so changing either moves the expectations.
 */
#include "data/maps/ZoneInfo.h"
#include "engine/nav/NavGrid.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/map/UserWorld.h"
#include "support/Arena.h"
#include "support/TableRows.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/FogManager.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"
#include "world/SpawnManager.h"

namespace {

// Each night row names just one monster, so the ID of what came tells which row sent it.
constexpr const char* kRows = R"(
MonsterInfo:
  - defaults: {Lv: 1, SkeletonID: Humanoid, MonsterScale: 1, MoveAniSpeed: 1, IsReverse: true, MonterAI: Idle,
     MonsterCamp: Wilder, MonsterSubType: Wilder, AnimCategories: [Mob, Wilder, Player], Health: 200, Mobility: 1}
  - {MonsterID: First}
  - {MonsterID: Second}
  - {MonsterID: Third}
  - {MonsterID: Stalker, Lv: 9}
NightSpawnInfo:
  - {NightSpawnID: Dark, SpawnOrder: 1, Monster1ID: First, M1SpawnRate: 1}
  - {NightSpawnID: Dark, SpawnOrder: 2, Monster1ID: Second, M1SpawnRate: 1}
  - {NightSpawnID: Dark, SpawnOrder: 3, Monster1ID: Third, M1SpawnRate: 1}
)";

// A field of the size of the arena, at night, in a zone that the night and the hunter visit.
class Spawning : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
    UseRows(kRows);
    const auto zone = MakeShared<ZoneInfo>();
    zone->ZoneID = "Wilds";
    zone->NightSpawnID = "Dark";
    // At most three at a time, with a pass every 2 s.
    zone->NightSpawnMax = 3;
    zone->NightSpawnFrequency = 2;
    zone->HunterSpawn = true;
    zone->HunterID = "Stalker";
    Enter("Wilds", zone);
    USER::Data()->GameTime->Type = eDayType::Night;
  }

  // Only the map and the zone in BgManager are replaced, and nothing is loaded. The spawner takes
  // the squad to be wherever these two say.
  static void Enter(const std::string& mapID, Shared<const ZoneInfo> zone) {
    const auto map = MakeShared<MapData>();
    map->ID = mapID;
    BgManager::Inst()->CurMapData = map;
    BgManager::Inst()->ZoneData = std::move(zone);
  }

  // Keeps the order of the saved list, so the last entry is read as the latest arrival.
  static std::vector<std::string> Night() {
    std::vector<std::string> ids;
    for (const auto& record : USER::Data()->World->Mobs) {
      if (record->IsNight) ids.push_back(record->MobID);
    }
    return ids;
  }

  // Does not ask whether the monster is alive, so a fallen one is still found until it leaves the
  // list of characters.
  static Ref<EnemyChar> Find(const std::string& monsterID) {
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      const auto enemy = c.As<EnemyChar>();
      if (enemy && enemy->UserData && enemy->UserData->MobID == monsterID) return enemy;
    }
    return {};
  }
};

TEST_F(Spawning, TheNightSendsItsRowsInTurnUpToTheZonesCap) {
  SpawnManager::Inst()->UpdateNightSpawn();
  // The first pass comes at once. The next two come at about 2 and 4 s, which the following wait
  // covers, and the one after that spans two more that must bring nothing.
  Wait(0.1);
  EXPECT_EQ(Night(), std::vector<std::string>{"First"});
  Wait(4.2);
  EXPECT_EQ(Night(), (std::vector<std::string>{"First", "Second", "Third"}));
  Wait(4.2);
  EXPECT_EQ(Night().size(), 3u) << "the cap holds";

  // One dies: the next pass brings the row after the last, which wraps round to the first.
  Fell(Find("Second"));
  // A little over one interval, so exactly one pass falls into it.
  Wait(2.2);
  EXPECT_EQ(Night().back(), "First");
  EXPECT_EQ(SpawnManager::GetNightSpawnCount(), 3);

  // Dawn ends it at the next pass, and a new night starts again from the first row.
  USER::Data()->GameTime->Type = eDayType::Day;
  Fell(Find("Third"));
  // Two intervals go by with a place free under the cap, and still the count stays at 2.
  Wait(4.2);
  EXPECT_EQ(SpawnManager::GetNightSpawnCount(), 2);
  USER::Data()->GameTime->Type = eDayType::Night;
  // Dawn ended the passes, so the new night has to be started by a call of its own.
  SpawnManager::Inst()->UpdateNightSpawn();
  Wait(0.1);
  EXPECT_EQ(Night().back(), "First");
}

TEST_F(Spawning, TheNightComesOnlyWhereTheSquadCanBeWalkedTo) {
  // A wall from edge to edge: what stands beyond it could never reach the squad, nor the squad it.
  const Rect2 wall = Rect2::Between({4, -20}, {5, 20});
  AddWall(wall);
  const Ref<NavGrid> grid = NavGrid::Current();  // the field's own, laid over the arena
  grid->Resize(120, 80, 0.5f);
  // AddWall stops bodies, but the search for a walkable place goes by the grid, so the wall has to
  // be entered there too.
  grid->Scan(wall);
  SpawnManager::Inst()->UpdateNightSpawn();
  int came = 0;
  for (int pass = 0; pass < 12; ++pass) {
    Wait(2.2);
    // Walks a copy, since felling a monster may change the list while it is being read.
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      const auto enemy = c.As<EnemyChar>();
      if (!enemy || !enemy->IsLive() || !enemy->UserData || !enemy->UserData->IsNight) continue;
      ++came;
      EXPECT_LT(PosOf(enemy).x, 4) << "beyond the wall, on pass " << pass;
      // Felled at once to make room under the cap of three; otherwise the later passes would bring
      // nothing to check.
      Fell(enemy);
    }
  }
  // Without a lower bound, a night in which nothing came at all would pass as well.
  EXPECT_GE(came, 8) << "the night still comes on the squad's side";
}

TEST_F(Spawning, TheHunterLandsOnceAZoneNearTheLeader) {
  USER::Data()->World->EnableHunter = true;
  SpawnManager::Inst()->UpdateHunterSpawn();
  Wait(12);
  EXPECT_FALSE(Find("Stalker"));
  // Its pod falls, lands and opens before it steps out.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find("Stalker")); }, 20));
  const Ref<EnemyChar> hunter = Find("Stalker");
  const float away = Math::Distance(PosOf(hunter), PosOf(Leader()));
  // The landing place is drawn from 4 to 6 units away from the leader, with 0.01 allowed for
  // rounding.
  EXPECT_GE(away, 3.99f);
  EXPECT_LE(away, 6.01f);
  EXPECT_TRUE(USER::Data()->World->HasSpawnedHunter("Wilds"));

  Fell(hunter);
  // The zone is marked as visited by now, so a second call must bring nothing, however long the
  // wait.
  SpawnManager::Inst()->UpdateHunterSpawn();
  Wait(15);
  EXPECT_FALSE(Find("Stalker")) << "one landing a zone until the squad sleeps";
}

TEST_F(Spawning, LeavingTheZoneBeforeTheHunterComesCallsItOff) {
  USER::Data()->World->EnableHunter = true;
  SpawnManager::Inst()->UpdateHunterSpawn();
  Wait(5);
  // The zone data stays the same and still allows a hunter, so it is the change of map ID alone
  // that calls it off.
  Enter("Elsewhere", BgManager::Inst()->ZoneData);
  Wait(10);
  EXPECT_FALSE(Find("Stalker"));
  // The zone is not used up by a hunter that never landed.
  EXPECT_FALSE(USER::Data()->World->HasSpawnedHunter("Wilds"));
}

TEST_F(Spawning, NothingComesByDayOrIndoors) {
  USER::Data()->GameTime->Type = eDayType::Day;
  SpawnManager::Inst()->UpdateNightSpawn();
  Wait(3);
  EXPECT_TRUE(Night().empty());

  USER::Data()->GameTime->Type = eDayType::Night;
  const auto room = MakeShared<MapData>();
  room->ID = "Cellar";
  room->Inside = true;
  // The zone still allows both kinds and it is night, so only the map being an interior holds them
  // back.
  BgManager::Inst()->CurMapData = room;
  USER::Data()->World->EnableHunter = true;
  SpawnManager::Inst()->UpdateNightSpawn();
  SpawnManager::Inst()->UpdateHunterSpawn();
  Wait(14);
  EXPECT_TRUE(Night().empty());
  EXPECT_FALSE(Find("Stalker"));
}

// Whoever leads, the cameras and the fog follow: also after the leader is swapped out.
class NewLeader : public Arena {};

TEST_F(NewLeader, TheCamerasAndTheFogFollowWhoeverLeads) {
  Begin({"10001", "10002"});
  CameraFollow::Inst()->SetPlayer(Leader()->NodeRef(), true);
  MinimapCamera::Inst()->SetPlayer(Leader()->NodeRef(), true);
  FogManager::Inst()->Owner = Leader()->NodeRef();
  CharManager::Inst()->SetLeader(2);
  // The followers get one frame to notice the change before they are compared with the new leader.
  Step();
  const Ref<SceneNode> now = Leader()->NodeRef();
  EXPECT_EQ(CameraFollow::Inst()->Player, now);
  EXPECT_EQ(MinimapCamera::Inst()->Player, now);
  EXPECT_EQ(FogManager::Inst()->Owner, now);
}

}  // namespace
