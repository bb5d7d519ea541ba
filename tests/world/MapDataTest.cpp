/*
 * Checks how map records are read from JSON and what is worked out from them: defaults, positions,
 * sizes, gates, stairs and spawn areas. Some cases feed short texts through Parse, some fill a
 * record by hand, and the rest load maps by ID. The loaded cases hold only while the farmhouse
 * floors, the shed and the zone keep the gates and heaps that the expectations name.
 */
#include "support/Arena.h"
#include "world/MapData.h"

namespace {

class MapDataTest : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  // Fills a mutable map and hands it back as const, so a case can only read what the JSON gave it.
  static Shared<const MapData> Parse(std::string_view json) {
    Shared<MapData> map;
    FromJson(map, Json::Parse(json));
    return map;
  }
};

TEST_F(MapDataTest, ALoneIDReadsAsASmallFieldWithNothingInIt) {
  const auto map = Parse(R"({"ID": "Bare"})");
  EXPECT_FALSE(map->Inside);
  EXPECT_TRUE(map->Day);
  EXPECT_EQ(map->W, 3);
  EXPECT_EQ(map->H, 3);
  EXPECT_TRUE(map->Tiles.empty());
  EXPECT_EQ(map->GetTotalResource(), 0);
}

TEST_F(MapDataTest, PositionsReadTheirFirstTwoNumbers) {
  struct Case {
    const char* Text;
    Vec2 Point;
  };
  // The brackets are required: without them the text reads as (0, 0). A third number is dropped,
  // and blanks around a number do no harm.
  for (const Case& c : {Case{"(1.5, -2)", {1.5f, -2}}, Case{"(1.5, -2, 7)", {1.5f, -2}}, Case{"1.5, -2", {0, 0}},
                        Case{"( 3 ,4 )", {3, 4}}}) {
    MapGateData gate;
    gate.Pos = c.Text;
    EXPECT_EQ(gate.GetPos(), c.Point) << c.Text;
  }
}

TEST_F(MapDataTest, AnInteriorsFloorIsInTensOfUnitsUnlessInPixels) {
  // Each side is multiplied by 1000 here, so W 2 and H 1 give 2000 by 1000; with UsePixel the
  // numbers pass through as they are.
  EXPECT_EQ(Parse(R"({"ID": "R", "Inside": true, "W": 2, "H": 1})")->GetInsideSize(), Vec2(2000, 1000));
  EXPECT_EQ(Parse(R"({"ID": "R", "Inside": true, "UsePixel": true, "W": 1200, "H": 800})")->GetInsideSize(),
            Vec2(1200, 800));
}

TEST_F(MapDataTest, TheLoadingBarCountsWhatIsPlacedOneByOne) {
  const auto map = Parse(R"({"ID": "F", "Blocks": [{}, {}], "Gates": [{}], "Obj_G": [{}], "Buildings": [{}],
      "SpawnMobs": [{}, {}], "Doors": [{}], "SpawnItems": [{}]})");
  // Two blocks, one gate, one Obj_G, one building and one item make 6.
  EXPECT_EQ(map->GetTotalResource(), 6);  // monster groups and doors are not counted
  const auto room = Parse(R"({"ID": "R", "Inside": true, "Buildings": [{}], "Gates": [{}]})");
  // Of the building and the gate, an interior counts just one.
  EXPECT_EQ(room->GetTotalResource(), 1);
}

TEST_F(MapDataTest, AMissingOrUnreadableMapIsNone) {
  EXPECT_FALSE(MapData::Load("Nowhere"));
  EXPECT_FALSE(MapData::Load(""));
  EXPECT_FALSE(MapData::Load("#Common"));
  EXPECT_TRUE(MapCommonData::Load());
}

// The farmhouse of the Hollows: a ground floor with the way out, a loft above and a cellar below.
TEST_F(MapDataTest, TheWayOutOfAnInteriorFollowsItsStairs) {
  const auto ground = MapData::Load("Farmhouse_1F"), loft = MapData::Load("Farmhouse_2F"),
             cellar = MapData::Load("Farmhouse_B1");
  ASSERT_TRUE(ground && loft && cellar);
  EXPECT_EQ(MapData::FindExitGate(ground, std::nullopt, true), eMapGateType::Exit);
  EXPECT_EQ(MapData::FindExitGate(loft, std::nullopt, true), eMapGateType::StairsDown);
  // Going down from the cellar finds nothing, so the way out is taken to lie above.
  EXPECT_EQ(MapData::FindExitGate(cellar, std::nullopt, true), eMapGateType::StairsUp);
  // The zone itself gives None, so a caller must allow for a map that has no way out.
  EXPECT_EQ(MapData::FindExitGate(MapData::Load("Zone_X12Y15"), std::nullopt, true), eMapGateType::None);
  // The loft and the cellar have stairs as their way out, yet the search ends at the same zone as
  // from the ground floor.
  for (const auto& floor : {ground, loft, cellar}) EXPECT_EQ(MapData::SearchZoneID(floor), "Zone_X12Y15") << floor->ID;
}

TEST_F(MapDataTest, GatesAndBuildingsTellWhereTheyLead) {
  const auto field = MapData::Load("Zone_X12Y15");
  // A gate or building is looked up by the ID of the map it leads to, not by an ID of its own.
  EXPECT_EQ(field->GetGatePos("Zone_X11Y15"), Vec2(-43, 7.5f));
  EXPECT_EQ(field->GetGatePos("Farmhouse_1F"), Vec2(15, 11.8f));  // just below the door
  // A destination that nothing leads to gives a default vector, not an error.
  EXPECT_EQ(field->GetGatePos("Nowhere"), Vec2());
}

TEST_F(MapDataTest, AnUnsearchedInteriorStillHoldsSomething) {
  const auto loft = MapData::Load("Farmhouse_2F");
  EXPECT_TRUE(MapData::IsRemainGatheringObj(loft, true, true, false));
  // A room without anything to search counts only when asked to.
  const auto ground = MapData::Load("Farmhouse_1F");
  EXPECT_TRUE(MapData::IsRemainGatheringObj(ground, true, true, true));
  EXPECT_TRUE(MapData::IsRemainGatheringObj(ground, true, true, false));  // the cellar below has a heap
  EXPECT_FALSE(MapData::IsRemainGatheringObj(MapData::Load("Camp_Shed"), false, true, true));
}

TEST_F(MapDataTest, MissingObjectDataCanStandInBlank) {
  EXPECT_FALSE(MapObjData::Load("Nothing", false));
  // The second argument decides: with false an unknown ID gives nothing, with true a record that
  // carries the ID, no colliders and plain white.
  const auto blank = MapObjData::Load("Nothing", true);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->ID, "Nothing");
  EXPECT_TRUE(blank->ColDatas.empty());
  EXPECT_EQ(blank->GetColor(), Rgba::White);
  EXPECT_EQ(MapObjData::Load("GO_HerbPatch", false)->GetColor(), *Rgba::Parse("#E4F0C8"));
}

TEST_F(MapDataTest, SpawnRecordsSpanTheirArea) {
  ZoneMobSpawnData group;
  group.SpawnPos = "(10, 4)";
  group.SpawnSize = "(6, 2)";
  // The position is the middle of the area: (10, 4) with size (6, 2) reaches 3 and 1 to either
  // side, hence 7 to 13 and 3 to 5.
  EXPECT_EQ(group.SpawnRect(), Rect2::Between({7, 3}, {13, 5}));
  // The point is drawn at random, so one draw would say little about the bounds.
  for (int i = 0; i < 50; ++i) {
    const Vec3 p = group.RandPos();
    EXPECT_TRUE(p.x >= 7 && p.x <= 13 && p.y >= 3 && p.y <= 5);
  }
  EXPECT_TRUE(group.Respawn);  // a group without the key is renewed daily
}

TEST_F(MapDataTest, PeopleAppearInTheStatesTheirRecordAllows) {
  using enum eStoryStepState;
  ZoneNpcSpawnData always;
  always.IsSpawnAlways = true;
  ZoneNpcSpawnData never;
  ZoneNpcSpawnData whileRunning;
  whileRunning.IsSpawnStepStart = true;
  for (const eStoryStepState state : {None, Start, End}) {
    EXPECT_TRUE(always.ConfirmSpawn(state));
    EXPECT_FALSE(never.ConfirmSpawn(state));
    EXPECT_EQ(whileRunning.ConfirmSpawn(state), state == Start);
  }
  // Only 1 turns the person round; 0 and -1 leave them as they are.
  for (const auto& [direction, flips] : {std::pair{1.0, true}, {0.0, false}, {-1.0, false}}) {
    ZoneNpcSpawnData npc;
    npc.SpawnDirection = direction;
    EXPECT_EQ(npc.Flip(), flips) << direction;
  }
}

TEST_F(MapDataTest, AResetRecordIsBlank) {
  ZoneNpcSpawnData npc;
  npc.Key = 9;
  npc.ID = "3007";
  npc.SpawnPos = "(4, 4)";
  // The fields are given other values first, so that Reset is seen to overwrite them.
  npc.Reset();
  EXPECT_EQ(npc.Key, 0);
  EXPECT_EQ(npc.SpawnPos, "(0, 0)");
  EXPECT_EQ(npc.SpawnSize, "(1, 1)");
  EXPECT_TRUE(npc.ID.empty());
  // A reset record appears in every state, unlike a newly made one, which appears in none of the
  // three states tried above.
  EXPECT_TRUE(npc.IsSpawnAlways);
  EXPECT_EQ(npc.SpawnDirection, -1);
  ZoneItemSpawnData item;
  item.IsFixed(true);
  EXPECT_TRUE(item.Fixed);
  item.Reset();
  EXPECT_EQ(item.ItemStackMin, 1);
  EXPECT_EQ(item.ItemStackMax, 1);
}

}  // namespace
