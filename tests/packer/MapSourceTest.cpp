#include <gmock/gmock.h>

#include "foundation/Extension.Parse.h"
#include "packer/maps/MapSource.h"
#include "support/ScratchFolder.h"

namespace {

MapSource Read(const std::string& yaml) {
  const ScratchFolder folder;
  folder.Write("M.yaml", yaml);
  return MapSource::Read(folder.Path() / "M.yaml", "M");
}

TEST(MapSource, PositionsAreCutToTwoDecimalsInTheirShortestForm) {
  for (const auto& [point, text] : {std::pair{Vec2(3, -1.5f), "(3, -1.5)"},
                                    {Vec2(0.125f, 0.375f), "(0.12, 0.38)"},
                                    {Vec2(-0.001f, 10.05f), "(0, 10.05)"},
                                    {Vec2(-59.2f, 0.1f), "(-59.2, 0.1)"}}) {
    EXPECT_EQ(PositionText(point), text);
  }
}

TEST(MapSource, TheTileGridIsWrittenAsSeenAndStoredFromTheBottom) {
  const MapSource map = Read(R"(
Field:
  Tiles: |
    ab
    cc
  Legend: {a: Top, b: "", c: Low}
)");
  EXPECT_EQ(map.Packed["W"].AsInt(), 2);
  EXPECT_EQ(map.Packed["H"].AsInt(), 2);
  std::vector<std::string> tiles;
  for (const Json& tile : map.Packed["Tiles"].Items()) tiles.push_back(tile.AsText());
  EXPECT_THAT(tiles, testing::ElementsAre("Low", "Low", "Top", ""));
  EXPECT_EQ(map.Area, Rect2::Around({}, {36, 30}));
}

TEST(MapSource, WallsOfLettersBecomeAsFewRectanglesAsTheyShow) {
  // An L of walls: the top row, and the left column below it.
  const MapSource map = Read(R"(
Field: {Tiles: a, Legend: {a: T}}
Blocks:
  Cell: 2
  Grid: |
    ###
    #..
    #..
)");
  ASSERT_EQ(map.BlockRects.size(), 2u);
  EXPECT_EQ(map.BlockRects[0], Rect2::Between({-3, 1}, {3, 3}));
  EXPECT_EQ(map.BlockRects[1], Rect2::Between({-3, -3}, {-1, 1}));
  EXPECT_EQ(map.Packed["Blocks"].At(0)["Pos"].AsText(), "(-3, 1)");
}

TEST(MapSource, ScatterDependsOnItsSeedAlone) {
  const std::string yaml = R"(
Field: {Tiles: a, Legend: {a: T}}
Blocks: {Rects: [[-2, -2, 4, 4]]}
Scatter: [{Layer: Ground, IDs: [F1, F2], Count: 12, Seed: 5, Area: [-9, -7, 18, 14]}]
)";
  const MapSource first = Read(yaml), second = Read(yaml);
  EXPECT_EQ(first.Packed["Obj_G"], second.Packed["Obj_G"]);
  ASSERT_EQ(first.Packed["Obj_G"].Size(), 12u);
  for (const Json& item : first.Packed["Obj_G"].Items()) {
    const std::string pos = item["Pos"].AsText();
    EXPECT_FALSE(Rect2::Between({-2.5f, -2.5f}, {2.5f, 2.5f}).Contains(Extension::ToVector2(pos))) << pos;
  }
}

TEST(MapSource, MistakesNameTheirLine) {
  struct Case {
    const char* Yaml;
    const char* Says;
  };
  for (const Case& c : {
           Case{"Field: {Tiles: ab, Legend: {a: T}}\n", "no letter 'b'"},
           Case{"Field: {Tiles: a, Legend: {a: T}}\nNpcs: [{Key: 1, ID: A, At: [0, 0]}, {Key: 1, ID: B, At: [1, 1]}]\n",
                "used twice"},
           Case{"Field: {Tiles: a, Legend: {a: T}}\nGates: [{Type: Window, To: X, At: [0, 0]}]\n", "Window"},
           Case{"Field: {Tiles: a, Legend: {a: T}}\nGates: [{To: X, At: [0, 0], Colour: red}]\n", "Colour"},
           Case{"Inside: {Size: [4, 4], InsideID: Cabin}\nBuildings: [{ID: Shed, At: [0, 0]}]\n", "no buildings"},
       }) {
    try {
      Read(c.Yaml);
      ADD_FAILURE() << c.Yaml;
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(c.Says));
      EXPECT_THAT(error.what(), testing::HasSubstr("M.yaml:"));
    }
  }
}

TEST(MapSource, ARoomsFloorIsStoredInTensOfUnitsOrInPixels) {
  const MapSource tens = Read("Inside: {Size: [20, 10], InsideID: Cabin, Day: false}\n");
  EXPECT_EQ(tens.Packed["W"].AsInt(), 2);
  EXPECT_FALSE(tens.Packed.Has("UsePixel"));
  EXPECT_FALSE(tens.Packed["Day"].AsBool());
  const MapSource pixels = Read("Inside: {Size: [12, 8], InsideID: Cabin}\n");
  EXPECT_TRUE(pixels.Packed["UsePixel"].AsBool());
  EXPECT_EQ(pixels.Packed["W"].AsInt(), 1200);
  EXPECT_EQ(pixels.Move, Rect2::Around({}, {11.2f, 7.6f}));
}

// The faults that the content checks find in the maps of `folder`, of those that contain `about`.
std::vector<std::string> MapFaults(const ScratchFolder& folder, std::string_view about) {
  folder.Write("templates/Prefab/BgManager.yaml", "BgManager: {PathFinderNodeSize: 1}\n");
  Pack pack(folder.Path(), folder.Path() / "out", folder.Path() / "cache");
  pack.RunChecks();
  std::vector<std::string> faults;
  for (const std::string& fault : pack.Errors()) {
    if (fault.find(about) != std::string::npos) faults.push_back(fault);
  }
  return faults;
}

}  // namespace

// A wall that the squad can walk up to has something drawn on it: the hedge's face, dressed by an even row of bushes,
// is sound, while the bare end of the same hedge and the rock in the open field are faults, each said once.
TEST(MapSource, TheCheckFindsWallsWithNothingDrawnOnThem) {
  const ScratchFolder folder;
  folder.Write("maps/Zone_T.yaml", R"(
Field:
  Tiles: |
    mm
  Legend: {m: Meadow}
Blocks:
  Rects: [[-18, 4, 30, 3.5], [4, -3, 2, 2]]
Scatter:
  - {Layer: Field, IDs: [Bush], Count: 20, Seed: 1, Area: [-18, 4.1, 22, 0.5], Even: true, Anywhere: true}
Gates: [{Type: None, Dir: Left, To: Zone_T, At: [-16.5, 0]}]
)");
  folder.Write("tables/t.yaml", "MapItemInfo:\n  - {ItemId: Bush, SCName: Shrubs}\n");
  folder.Write("art/Shrubs/a.svg",
               R"(<svg><symbol id="Bush" viewBox="-70 -80 140 96"><circle r="60"/></symbol></svg>)");
  const std::vector<std::string> bare = MapFaults(folder, "nothing drawn");
  EXPECT_THAT(bare,
              testing::ElementsAre(testing::StartsWith("map Zone_T: the wall from (4.25, -2.75) to (5.75, -1.25)"),
                                   testing::StartsWith("map Zone_T: the wall from (4.75, 4.25) to (11.75, 6.25)")));
}

// A building's footprint is solid, so nothing the map sets down may stand inside it: the crate and the trader set
// inside the barn are faults, while the barn's own doorstep on its front wall and the heap beside it are sound.
TEST(MapSource, TheCheckFindsWhatStandsInsideABuilding) {
  const ScratchFolder folder;
  folder.Write("maps/_buildings.yaml", "Barn: {Area: [0, 1.5, 6.8, 3]}\n");
  folder.Write("maps/Zone_T.yaml", R"(
Field:
  Tiles: |
    mm
  Legend: {m: Meadow}
Gates: [{Type: None, Dir: Left, To: Zone_T, At: [-16.5, 0]}]
Buildings: [{ID: Barn, To: Barn_In, At: [4, 0]}]
Npcs: [{Key: 3, ID: "3001", At: [2, 2]}]
Loot: [{Key: 1, ID: "50001", At: [6.5, 0.5]}]
Gathering: [{Key: 2, ID: ScrapHeap, At: [8, 1]}]
)");
  const std::vector<std::string> inside = MapFaults(folder, "inside the building");
  EXPECT_THAT(inside,
              testing::ElementsAre(testing::HasSubstr("NPC 3001 at (2, 2) stands inside the building Barn"),
                                   testing::HasSubstr("item 50001 at (6.5, 0.5) stands inside the building Barn")));
}

// Everything placed can be walked to: a person from in front, a fishing spot out on the water from the bank that its
// record names. Without that bank, the spot is a fault.
TEST(MapSource, ASpotOnTheWaterIsWalkedToFromTheBankItNames) {
  const ScratchFolder folder;
  folder.Write("maps/Zone_T.yaml", R"(
Field:
  Tiles: |
    mm
  Legend: {m: Meadow}
Blocks:
  Rects: [[-4, -4, 8, 6]]
Gates: [{Type: None, Dir: Left, To: Zone_T, At: [-16.5, 0]}]
Npcs:
  - {Key: 1, ID: Fished, At: [-2, -1], From: [-5, -1]}
  - {Key: 2, ID: Drowned, At: [2, -1]}
)");
  const std::vector<std::string> unreached = MapFaults(folder, "cannot be walked to");
  EXPECT_THAT(unreached, testing::ElementsAre(testing::HasSubstr("NPC Drowned")));
}
