/*
 * Checks the lookups behind missions, zones, night spawns, characters and doors. Each test states
 * its rows with UseRows, then asks the static lookups, often with an id or number that no row
 * fits.
 */
#include <gmock/gmock.h>

#include "data/maps/DoorInfo.h"
#include "data/maps/NightSpawnInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/npcs/NPCInfo.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

using StoryTables = EngineTest;

TEST_F(StoryTables, AMissionPastItsTargetFillsOnlyItsOwnShare) {
  UseRows("WorldMissionAInfo: [{WMissionAID: w, Mission1ID: [a, 1, b, 1, c, 2]}, {WMissionAID: weightless}]");
  // The weights are 1, 1 and 2, so the first call gives (1 + 0.5 + 0) / 4 = 0.375. A ratio above 1
  // counts as 1, and a row without weights gives 0.
  const auto row = WORLD_MISSION_A_INFO::Get("w");
  EXPECT_EQ(WORLD_MISSION_A_INFO::WeighRatios(row, {1, 0.5f, 0}), 0.375f);
  EXPECT_EQ(WORLD_MISSION_A_INFO::WeighRatios(row, {3, 0.5f, 0}), 0.375f);
  EXPECT_EQ(WORLD_MISSION_A_INFO::WeighRatios(row, {2, 2, Math::Infinity}), 1);
  EXPECT_EQ(WORLD_MISSION_A_INFO::WeighRatios(WORLD_MISSION_A_INFO::Get("weightless"), {1, 1, 1}), 0);
}

TEST_F(StoryTables, AnEmptyIdMatchesNoRowExceptAsAMissionsValue) {
  // Each row leaves blank a cell that is searched below, which a plain comparison with an empty id
  // would match.
  UseRows(R"(
    ZoneInfo: [{ZoneID: z}]
    NightSpawnInfo: [{SpawnOrder: 1}]
    MissionInfo: [{MissionID: m, MissionType: Sleeping}])");
  EXPECT_FALSE(ZONE_INFO::GetByDataID(""));
  EXPECT_FALSE(NIGHT_SPAWN_INFO::Valid(""));
  EXPECT_FALSE(NIGHT_SPAWN_INFO::Get("", 1));
  EXPECT_TRUE(MISSION_INFO::Valid(eMissionType::Sleeping, "", ""));
  EXPECT_FALSE(MISSION_INFO::Valid(eMissionType::Sleeping, "", "w"));
}

TEST_F(StoryTables, ANewPlayerGetsTheActionOfAnUnstartedStepOrElseTheFallback) {
  UseRows(R"(NPCActionInfo: [
      {NPCID: a, StoryStepID: [All, Start], DialogueID: fallback}, {NPCID: a, StoryStepID: [s, None], DialogueID: hello},
      {NPCID: b, StoryStepID: [s, End], DialogueID: thanks}, {NPCID: b, StoryStepID: [All, Start], DialogueID: fallback},
      {NPCID: c, StoryStepID: [s, End]}])");
  // The fallback is a's first row, so the order of rows does not decide. The step of b has ended,
  // which does not suit a new player.
  EXPECT_EQ(NPC_ACTION_INFO::Get("a")->DialogueID, "hello");
  EXPECT_EQ(NPC_ACTION_INFO::Get("b")->DialogueID, "fallback");
  EXPECT_FALSE(NPC_ACTION_INFO::Get("c"));
}

TEST_F(StoryTables, AnImpossibleGradeLooksLikeTheFirst) {
  UseRows("NPCInfo: [{NPCID: n, StartGrade: 1, UpgradeMax: 3, NPCResource0: [r0, r1, r2, r3, r4, r5]}]");
  // Grades 0 and 5 have resources of their own, r0 and r5, but still show r1, that of StartGrade.
  for (const auto& [grade, resource] : {std::pair{0, "r1"}, {3, "r3"}, {5, "r1"}}) {
    EXPECT_EQ(NPC_INFO::GetResource(NPC_INFO::Get("n"), grade), resource);
  }
}

TEST_F(StoryTables, NightSpawnsGoRoundTheirSteps) {
  // The steps are out of order and 3 is missing, so after 2 the round starts again at 1 and step 4
  // is not reached.
  UseRows(R"(NightSpawnInfo: [{NightSpawnID: [n, 2], M5SpawnRate: [1, b]}, {NightSpawnID: [n, 1], M1SpawnRate: [1, a]},
      {NightSpawnID: [n, 4], M1SpawnRate: [1, beyond_a_gap]}])");
  int order = 1;
  std::string came;
  for (int i = 0; i < 5; ++i) came += NIGHT_SPAWN_INFO::Rand("n", order);
  EXPECT_EQ(came, "ababa");
  // An unknown id gives nothing and leaves the order at 1.
  EXPECT_EQ(NIGHT_SPAWN_INFO::Rand("other", order), "");
  EXPECT_EQ(order, 1);
}

TEST_F(StoryTables, ADoorOpensByItsWeightsOrToNothing) {
  UseRows("DoorInfo: [{DoorID: d, Survivor2Rate: 1, MonsterG3Rate: 3}, {DoorID: empty}]");
  int survivors = 0;
  for (int i = 0; i < 2000; ++i)
    survivors += DOOR_INFO::Open(DOOR_INFO::Get("d")).value().Type == eDoorOpenType::Survivor;
  // Weights of 1 and 3 make a survivor one draw in four.
  EXPECT_NEAR(survivors, 500, 80);
  EXPECT_FALSE(DOOR_INFO::Open(DOOR_INFO::Get("empty")));
}
