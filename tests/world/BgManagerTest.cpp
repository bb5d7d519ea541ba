#include <gmock/gmock.h>

#include "combat/CharManager.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Solid.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/Camera.h"
#include "engine/render/FillView.h"
#include "engine/render/SpriteView.h"
#include "engine/render/Texture.h"
#include "engine/render/TiledSpriteView.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserOption.h"
#include "player/map/UserWorld.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "support/Arena.h"
#include "world/BgInside.h"
#include "world/BgItem.h"
#include "world/BgManager.h"
#include "world/BgTile.h"
#include "world/Gate.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"

namespace {

class BgManagerTest : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
    Bg = BgManager::Inst();
  }

  static Shared<const MapData> Field(int w, int h, std::vector<std::string> tiles = {}) {
    const auto map = MakeShared<MapData>();
    map->ID = "Test";
    map->W = w;
    map->H = h;
    map->Tiles = std::move(tiles);
    return map;
  }

  static Shared<const MapData> Room(int w, int h) {
    const auto map = MakeShared<MapData>();
    map->ID = "TestRoom";
    map->Inside = true;
    map->UsePixel = true;
    map->W = w;
    map->H = h;
    map->InsideID = "Cabin";
    return map;
  }

  // Blocks as the map files give them: a corner and the outline from it.
  Shared<MapData> WithBlocks(std::initializer_list<Rect2> rects) {
    const auto map = MakeShared<MapData>(*Field(3, 3));
    for (const Rect2& rect : rects) {
      MapBlockData block;
      block.Pos = Format("({0}, {1})", rect.x, rect.y);
      block.Points = {"(0, 0)", Format("({0}, 0)", rect.width), Format("({0}, {1})", rect.width, rect.height),
                      Format("(0, {0})", rect.height)};
      map->Blocks.push_back(block);
    }
    return map;
  }

  // The progress reports of a routine load of so many counted records, with the graphics level as given.
  std::vector<float> Reports(int records, bool low) {
    USER::Option()->Spec = low ? eSpec::LOW : eSpec::HIGH;
    const auto map = MakeShared<MapData>(*Field(1, 1));
    map->Blocks.resize(static_cast<size_t>(records));
    Bg->InitData(map, true);
    std::vector<float> reports;
    for (int i = 0; i < records; ++i) {
      if (Bg->CallProgress()) reports.push_back(Bg->LastProgress);
    }
    return reports;
  }

  static void ExpectRect(const Rect2& rect, Vec2 min, Vec2 max) {
    EXPECT_NEAR(rect.x, min.x, 1e-4);
    EXPECT_NEAR(rect.y, min.y, 1e-4);
    EXPECT_NEAR(rect.Right(), max.x, 1e-4);
    EXPECT_NEAR(rect.Top(), max.y, 1e-4);
  }

  Ref<BgManager> Bg;
};

TEST_F(BgManagerTest, AFieldsBoundsComeFromItsTiles) {
  Bg->LoadMap(Field(3, 3));
  ExpectRect(BgManager::RECT(), {-27, -22.5f}, {27, 22.5f});
  ExpectRect(BgManager::RECT_MOVE(), {-26, -21.5f}, {26, 21.5f});
  EXPECT_EQ(BgManager::RECT_CAM(), BgManager::RECT_MOVE());
  EXPECT_EQ(Bg->FrameMax(), 1);
}

TEST_F(BgManagerTest, AnInteriorsBoundsComeFromItsFloor) {
  Bg->LoadMap(Room(1000, 600));
  ASSERT_TRUE(Bg->Inside);
  ExpectRect(BgManager::RECT(), {-5.59f, -3.84f}, {5.59f, 5.2f});
  EXPECT_NEAR(BgManager::RECT_MOVE().width, 9.2f, 1e-4);
  EXPECT_NEAR(BgManager::RECT_MOVE().height, 5.6f, 1e-4);
  EXPECT_EQ(BgManager::RECT_MOVE().Center(), Vec2());
  ExpectRect(BgManager::RECT_CAM(), {-7.59f, -5.84f}, {7.59f, 7.2f});
  EXPECT_TRUE(BgManager::IsInside());
  EXPECT_EQ(Bg->FrameMax(), 1);
}

TEST_F(BgManagerTest, TilesFillTheirCellsAndAShortListLeavesTheRestBare) {
  // Row 0 is the bottom one; an empty id is a bare cell, and so is every cell past the end of the list.
  Bg->LoadMap(Field(3, 2, {"Meadow1", "", "Heath", "Meadow2"}));
  ASSERT_EQ(Bg->BgTiles.size(), 3u);
  EXPECT_EQ(Vec2(Bg->BgTiles[0]->GetNode().Position()), Vec2(-18, -7.5f));
  EXPECT_EQ(Vec2(Bg->BgTiles[1]->GetNode().Position()), Vec2(18, -7.5f));
  EXPECT_EQ(Vec2(Bg->BgTiles[2]->GetNode().Position()), Vec2(-18, 7.5f));
}

TEST_F(BgManagerTest, ATilesNinePiecesLieInRowsFromTheTop) {
  Bg->LoadMap(Field(1, 1, {"Meadow1"}));
  const Ref<BgTile> tile = Bg->BgTiles.at(0);
  ASSERT_EQ(tile->TileRects.size(), 9u);
  const auto at = [&](int i) { return Vec2(tile->Tiles[static_cast<size_t>(i)]->GetNode().Position()); };
  EXPECT_EQ(at(0), Vec2(-6, 5));
  EXPECT_EQ(at(4), Vec2(0, 0));
  EXPECT_EQ(at(8), Vec2(6, -5));
  EXPECT_EQ(tile->TileRects[0].second.Size(), Vec2(6, 5));
  // Culling switches pieces one by one.
  tile->SetActiveTileRect(false);
  EXPECT_FALSE(tile->Tiles[3]->GetNode().IsActiveSelf());
}

TEST_F(BgManagerTest, ATileWithoutARowKeepsItsTemplatesLook) {
  Bg->LoadMap(Field(1, 1, {"NoSuchTile"}));
  ASSERT_EQ(Bg->BgTiles.size(), 1u);
  EXPECT_TRUE(Bg->BgTiles[0]->TileRects.empty());
}

TEST_F(BgManagerTest, ARoomsShellIsLaidOutRoundItsFloor) {
  Bg->LoadMap(Room(2000, 1000));
  const BgInside& room = *Bg->Inside;
  ExpectRect(room.Pos, {-10, -5}, {10, 5});
  EXPECT_NEAR(room.Frame_L->GetNode().Position().x, -10.59f, 1e-4);
  EXPECT_NEAR(room.Wall_BR->GetNode().Position().x, 10.59f, 1e-4);
  EXPECT_NEAR(room.Wall_B->GetNode().Position().y, -5, 1e-4);
  EXPECT_NEAR(room.Wall_T->GetNode().Position().y, 5, 1e-4);
  // The upper floor ends where the lower strip, five units deep, begins.
  EXPECT_NEAR(room.Ground_T->GetNode().Position().y, 0, 1e-4);
  EXPECT_EQ(room.Ground_T->Dimensions, Vec2(2000, 500));
  EXPECT_TRUE(room.Ground_T->Sprite());
  EXPECT_TRUE(room.Frame_L->Sprite());
}

// A game saved in a building goes on in it: the room is the first thing of the world drawn since the start, before
// any sprite of the world has been asked for, and still has its floor, walls and frames.
TEST_F(BgManagerTest, ARoomIsDressedWhenItIsTheFirstOfTheWorldDrawn) {
  SpriteCollectionManager::PerfactClear();
  ASSERT_FALSE(SpriteCollectionManager::IsValid());
  Bg->LoadMap(Room(2000, 1000));
  const BgInside& room = *Bg->Inside;
  const std::initializer_list<Ref<SpriteView>> parts{room.Ground_T, room.Ground_B, room.Wall_T,
                                                     room.Wall_B,   room.Frame_L,  room.Frame_R};
  for (const Ref<SpriteView>& part : parts) {
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->Sprite());
  }
}

TEST_F(BgManagerTest, TheBarMovesInStepsAndAlwaysEndsFull) {
  std::vector<float> normal = Reports(40, false);
  ASSERT_EQ(normal.size(), 20u);
  EXPECT_FLOAT_EQ(normal.front(), 0.05f);
  EXPECT_FLOAT_EQ(normal.back(), 1);
  const std::vector<float> low = Reports(40, true);
  ASSERT_EQ(low.size(), 10u);
  EXPECT_FLOAT_EQ(low.front(), 0.1f);
  EXPECT_FLOAT_EQ(low.back(), 1);
  EXPECT_EQ(Reports(3, false).size(), 3u);  // each third is well over the step
}

TEST_F(BgManagerTest, AMapWithNothingCountedLoadsWithoutAReport) {
  bool ended = false;
  Bg->StartRoutine([](Ref<BgManager> bg, Shared<const MapData> map, bool* done) -> Routine {
    co_await bg->_LoadMap(map);
    *done = true;
  }(Bg, Field(1, 1), &ended));
  EXPECT_TRUE(StepUntil([&] { return ended; }, 1));
  EXPECT_EQ(Bg->LastProgress, 0);
  EXPECT_EQ(BgManager::CurMapID(), "Test");
}

TEST_F(BgManagerTest, WithoutAMapNothingIsLoaded) {
  Bg->LoadMap(nullptr);
  EXPECT_FALSE(Bg->IsUpdate);
  EXPECT_EQ(BgManager::CurMapID(), "");
  EXPECT_FALSE(BgManager::TryGetExitPos(*std::make_unique<Vec3>()));
}

TEST_F(BgManagerTest, ClearingTheMapTakesItsObstaclesWithIt) {
  Bg->LoadMap(WithBlocks({{0, 0, 2, 2}}));
  ASSERT_EQ(Bg->AllCols.size(), 1u);
  EXPECT_FALSE(BgManager::PointIsValid({1, 1}));
  BgManager::ClearObj();
  EXPECT_TRUE(Bg->AllCols.empty());
  EXPECT_TRUE(Bg->Blocks.empty());
  EXPECT_TRUE(BgManager::PointIsValid({1, 1}));
  Step();
}

TEST_F(BgManagerTest, APointInOneObstacleGoesToItsEdgeAndOneWhereTwoMeetToOpenGround) {
  // A low block whose east end meets a tall one, and a third block reaching into the tall one from the east.
  Bg->LoadMap(WithBlocks({{0, 0, 2, 2}, {2, -2, 2, 6}, {3.5f, 0.5f, 2, 1}}));
  EXPECT_EQ(BgManager::GetValidPoint({-1, -1}), Vec2(-1, -1));
  // With one obstacle alone, its nearest edge.
  EXPECT_EQ(BgManager::GetValidPoint({1, 1.8f}), Vec2(1, 2));
  EXPECT_EQ(BgManager::GetValidPoint({3, 3.9f}), Vec2(3, 4));
  const auto isFree = [](Vec2 p) {
    return std::ranges::none_of(BgManager::Inst()->AllCols, [&](const Ref<Solid>& c) { return c->Contains(p); });
  };
  for (const Vec2& at : {Vec2(1.9f, 1), Vec2(2.1f, 1.2f), Vec2(3.8f, 1), Vec2(3.6f, 0.7f)}) {
    SCOPED_TRACE(Format("from ({0}, {1})", at.x, at.y));
    const Vec2 moved = BgManager::GetValidPoint(at);
    EXPECT_TRUE(isFree(moved)) << "moved to (" << moved.x << ", " << moved.y << ")";
    EXPECT_LT(Math::Distance(moved, at), 1.5f) << "moved to (" << moved.x << ", " << moved.y << ")";
  }
}

TEST_F(BgManagerTest, ASpawnAreaOnScreenGivesAnyPointOfIt) {
  Bg->LoadMap(Field(3, 3));
  View->GetNode().SetPosition({0, 0, -10});
  const Rect2 area = Rect2::Around({0, 0}, {2, 2});
  for (int i = 0; i < 20; ++i) {
    const Vec3 p = BgManager::GetMonsterSpawnPos(area);
    EXPECT_TRUE(p.x >= area.x && p.x <= area.Right() && p.y >= area.y && p.y <= area.Top());
  }
}

TEST_F(BgManagerTest, ASpawnAreaOffScreenGivesAPointOutOfViewInIt) {
  Bg->LoadMap(Field(5, 5));
  View->GetNode().SetPosition({0, 0, -10});
  const Rect2 area = Rect2::Around({30, 0}, {30, 10});
  const Rect2 view = Rect2::Around(Vec2(View->GetNode().Position()), View->WorldView().Size());
  for (int i = 0; i < 20; ++i) {
    const Vec2 p = BgManager::GetMonsterSpawnPos(area);
    EXPECT_TRUE(area.Grown(0.01f).Contains(p));
    EXPECT_FALSE(view.Contains(p));
  }
}

TEST_F(BgManagerTest, TheSpawnSearchEndsWhereItCannotImprove) {
  Bg->LoadMap(Field(3, 3));
  View->GetNode().SetPosition({0, 0, -10});
  // Mostly on screen, and its only quarter that reaches past the view's edge holds a monster.
  const Rect2 view = View->WorldView();
  const Rect2 area = Rect2::Between({-1, -1}, {view.Right() + 1, 1});
  SpawnDummy({area.Right() - 0.5f, 0.5f});
  SpawnDummy({area.Right() - 0.5f, -0.5f});
  const Vec2 p = BgManager::GetMonsterSpawnPos(area);
  EXPECT_TRUE(area.Grown(0.01f).Contains(p));
  // A flat area neither divides by zero nor stalls.
  for (const Vec2& size : {Vec2(0, 6), Vec2(6, 0), Vec2(0, 0)}) {
    const Vec3 q = BgManager::GetMonsterSpawnPos(Rect2::Around({40, 40}, size));
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << size.x << " " << size.y;
    EXPECT_NEAR(q.x, 40, 3.01f);
    EXPECT_NEAR(q.y, 40, 3.01f);
  }
}

TEST_F(BgManagerTest, RandomPointsKeepBesideTheView) {
  const Rect2 view = Rect2::Between({-5, -3}, {5, 3});
  // The area reaches out of the view to the left and below it: only the strips beside the view are drawn from.
  const Rect2 area = Rect2::Between({-12, -4}, {0, 2});
  for (int i = 0; i < 30; ++i) {
    const Vec3 p = BgManager::GetRandPos(area, view);
    EXPECT_TRUE(p.x <= -5 || p.y <= -3) << p.x << ", " << p.y;
  }
  // Wholly outside, the whole area is used.
  const Rect2 far = Rect2::Between({20, 20}, {24, 24});
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(far.Grown(0.01f).Contains(BgManager::GetRandPos(far, view)));
}

TEST_F(BgManagerTest, TheActivityRangeIsJustOverHalfTheMinimapsDiagonal) {
  const Rect2 rect = Rect2::Around({0, 0}, {8, 6});
  EXPECT_FLOAT_EQ(BgManager::GetActiveLen(rect, 1.2f), 25 * 1.2f);
  EXPECT_EQ(BgManager::ScreenShotSize(Rect2::Around({}, {52, 43})), std::pair(2048, 1694));
  EXPECT_EQ(BgManager::ScreenShotSize(Rect2::Around({}, {10, 20})), std::pair(1024, 2048));
  EXPECT_EQ(BgManager::ScreenShotSize(Rect2{}), std::pair(0, 0));
}

TEST_F(BgManagerTest, TheGridOfATinyRoomOrABadNodeSizeStaysUsable) {
  for (const float node : {1.f, 0.f, -1.f}) {
    Bg->PathFinderNodeSize = node;
    Bg->LoadMap(Room(300, 300));
    ASSERT_TRUE(Bg->Pathfinder);
    EXPECT_GE(Bg->Pathfinder->Cells().Width(), 1) << node;
    EXPECT_GE(Bg->Pathfinder->Cells().Height(), 1) << node;
    BgManager::ClearObj();
  }
}

TEST_F(BgManagerTest, AnInteriorFindsItsZoneThroughItsExit) {
  Bg->LoadMap(MapData::Load("Zone_X12Y15"));
  EXPECT_EQ(BgManager::ZoneID(), "Hollows");
  EXPECT_EQ(BgManager::WeatherID(), "Wet");
  EXPECT_TRUE(Bg->ChangedZone);
  BgManager::ClearObj();
  Bg->LoadMap(MapData::Load("Farmhouse_2F"));
  EXPECT_EQ(BgManager::ZoneID(), "Hollows");
  EXPECT_FALSE(Bg->ChangedZone);
  EXPECT_FALSE(BgManager::IsDay());  // the loft is dark whatever the hour
  Vec3 exit{1, 1, 1};
  EXPECT_TRUE(BgManager::TryGetExitPos(exit));
}

TEST_F(BgManagerTest, AMonsterComesBackWithTheHPItWasSavedWith) {
  Bg->LoadMap(Field(3, 3));
  const Shared<UserSpawnMob> record = USER::Data()->World->GetMob("Test", 1, 0, 0, "Shambler", {4, 2}, true);
  record->New = false;
  record->HP = 37;
  record->SetPos({4, 2});
  BgManager::SpawnMob(record, {}, true);
  Step();
  const auto found = std::ranges::find_if(CharManager::Inst()->CharList, [](const Ref<BaseChar>& c) {
    return c && c->IsEnemy() && Vec2(c->GetNode().Position()) == Vec2(4, 2);
  });
  ASSERT_NE(found, CharManager::Inst()->CharList.end());
  EXPECT_EQ((*found)->HP, 37);
  EXPECT_EQ(record->HP, 37);
}

}  // namespace

namespace {

class BgManagerViewTest : public BgManagerTest {
 protected:
  void SetUp() override {
    BgManagerTest::SetUp();
    MinimapCamera::Inst()->GetNode().SetPosition({0, 0, -10});
  }
};

TEST_F(BgManagerViewTest, OnlyWhatIsNearTheMinimapsViewStaysOn) {
  std::vector<std::string> tiles(40, "Meadow1");
  Bg->LoadMap(Field(8, 5, tiles));
  EXPECT_EQ(Bg->FrameMax(), 5);
  Bg->UpdateAll();
  // The tile at the centre is partly seen; the corner tile is far outside the view.
  const auto anyOn = [](const Ref<BgTile>& tile) {
    return std::ranges::any_of(tile->TileRects,
                               [](const auto& piece) { return piece.first->GetNode().IsActiveSelf(); });
  };
  const Ref<BgTile> corner = Bg->BgTiles.front();
  const auto centre = std::ranges::find_if(Bg->BgTiles, [](const Ref<BgTile>& tile) {
    return Rect2::Around(Vec2(tile->GetNode().Position()), {18, 15}).Contains({0.1f, 0.1f});
  });
  ASSERT_NE(centre, Bg->BgTiles.end());
  EXPECT_TRUE(anyOn(*centre));
  EXPECT_FALSE(anyOn(corner));
  EXPECT_TRUE(Bg->IsActivePos({1, 1, 0}));
  EXPECT_FALSE(Bg->IsActivePos(corner->GetNode().Position()));

  // Over the frames of one pass, a view moved onto the corner switches it on.
  MinimapCamera::Inst()->GetNode().SetPosition(corner->GetNode().Position() + Vec3(0, 0, -10));
  Bg->SetUpdate(true);
  BgManager::ForceUpdate();
  Step(Bg->FrameMax() + 1);
  EXPECT_TRUE(anyOn(corner));
}

TEST_F(BgManagerViewTest, TheEveningWarnsTwiceAndNightDarkensTheField) {
  const Shared<UserGameTime> time = USER::Data()->GameTime;
  time->OnDay();
  time->RemainTime = 200;
  Bg->LoadMap(Field(3, 3, std::vector<std::string>(9, "Meadow1")));
  const auto spoken = [](const char* id) {
    return std::ranges::find(USER::Data()->MonologueList, id) != USER::Data()->MonologueList.end();
  };
  Step();
  EXPECT_FALSE(spoken("SP0003"));
  time->RemainTime = 119;
  Step();
  EXPECT_TRUE(spoken("SP0003"));
  EXPECT_FALSE(spoken("SP0004"));
  EXPECT_EQ(Bg->LightRenderer->Color.a, 0);
  time->RemainTime = 59;
  Step(2);
  EXPECT_TRUE(spoken("SP0004"));

  time->OnNight();
  BgManager::UpdateDayNight();
  Step();
  EXPECT_EQ(Bg->LightRenderer->Color, *Rgba::Parse("#00000099"));
  EXPECT_TRUE(Bg->LightRenderer->GetNode().IsActiveSelf());
  // A room keeps its own light and shows no sheet.
  BgManager::ClearObj();
  Bg->LoadMap(Room(1000, 600));
  Step();
  EXPECT_FALSE(Bg->LightRenderer->GetNode().IsActiveSelf());
}

}  // namespace

namespace {

using BgManagerPlaceTest = BgManagerTest;

TEST_F(BgManagerPlaceTest, AChildItemIsDrawnJustAboveItsParent) {
  Bg->LoadMap(MapData::Load("Zone_X11Y15"));
  const auto withID = [&](std::string_view id) {
    return *std::ranges::find_if(Bg->BgObjs, [&](const Ref<BgItem>& item) { return item->RawData->ID == id; });
  };
  const Ref<BgItem> barrel = withID("Barrel_Rust"), crates = withID("Crate_Stack");
  ASSERT_FALSE(barrel->RawData->Parent.empty());
  EXPECT_EQ(barrel->SortingOrder(), crates->SortingOrder() + 1);
}

TEST_F(BgManagerPlaceTest, TheLowGraphicsLevelLeavesOutWhatItMayDo) {
  const auto flowers = [&] {
    return std::ranges::count_if(Bg->BgObjs, [](const Ref<BgItem>& item) { return item->RawData->ID == "Flower_A"; });
  };
  Bg->LoadMap(MapData::Load("Zone_X10Y15"));
  EXPECT_GT(flowers(), 0);
  BgManager::ClearObj();
  USER::Option()->Spec = eSpec::LOW;
  Bg->LoadMap(MapData::Load("Zone_X10Y15"));
  EXPECT_EQ(flowers(), 0);
}

TEST_F(BgManagerPlaceTest, EachMonsterOfAGroupHasItsOwnSavedRecord) {
  const auto map = MakeShared<MapData>(*Field(3, 3));
  ZoneMobSpawnData group;
  group.Key = 7;
  group.SpawnPos = "(10, 4)";
  group.SpawnSize = "(6, 4)";
  group.Objs = {{"Shambler", 3}, {"Raider", 0}, {"Raider", 2}};
  map->SpawnMobs = {group};
  Bg->LoadMap(map);
  std::vector<std::pair<int, int>> indexes;
  for (const Shared<UserSpawnMob>& mob : USER::Data()->World->Mobs) {
    if (mob->MapID != "Test" || mob->Key != 7) continue;
    indexes.emplace_back(mob->Index1, mob->Index2);
    EXPECT_FALSE(mob->New);
    EXPECT_TRUE(group.SpawnRect().Grown(0.01f).Contains(mob->GetPos())) << mob->Pos;
    EXPECT_THAT(mob->Pos, testing::MatchesRegex(R"(\(-?[0-9]+\.[0-9]{2}, -?[0-9]+\.[0-9]{2}, 0\.00\))"));
  }
  EXPECT_THAT(indexes, testing::UnorderedElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(0, 2), std::pair(2, 0),
                                                     std::pair(2, 1)));

  // The next visit places each where its record says, in the form written before too.
  const std::pair<const char*, Vec2> texts[] = {{"(11.5, 5.2)", {11.5f, 5.2f}}, {"(9.25, 3.00, 0.00)", {9.25f, 3}}};
  std::vector<Shared<UserSpawnMob>> records;
  for (const Shared<UserSpawnMob>& mob : USER::Data()->World->Mobs) {
    if (mob->MapID == "Test" && mob->Key == 7 && records.size() < std::size(texts)) records.push_back(mob);
  }
  ASSERT_EQ(records.size(), std::size(texts));
  for (size_t i = 0; i < records.size(); ++i) records[i]->Pos = texts[i].first;
  BgManager::ClearObj();
  Bg->LoadMap(map);
  for (size_t i = 0; i < records.size(); ++i) {
    const auto placed = CharManager::Inst()->Find<EnemyChar>(Vec3(texts[i].second, 0), 0.01f);
    EXPECT_TRUE(std::ranges::any_of(placed, [&](const auto& c) { return c->UserData == records[i]; }))
        << texts[i].first;
    EXPECT_EQ(records[i]->Pos, texts[i].first) << "a record is not rewritten by placing it";
  }
}

TEST_F(BgManagerPlaceTest, TheWayIntoABuildingIsItsOwnGate) {
  Bg->LoadMap(MapData::Load("Zone_X12Y15"));
  const Ref<Gate> door = BgManager::FindGate("Farmhouse_1F");
  ASSERT_TRUE(door);
  EXPECT_TRUE(door->IsBuildingGate);
  EXPECT_EQ(BgManager::FindGate("Pumpworks")->LinkMapID, "Pumpworks");
  EXPECT_FALSE(BgManager::FindGate("Nowhere"));
}

}  // namespace

namespace {

TEST_F(BgManagerViewTest, TheWorldMapsPictureShowsTheWholeMap) {
  Bg->LoadMap(Field(3, 3, std::vector<std::string>(9, "Meadow1")));
  Bg->SetUpdate(true);
  Shared<Texture> handed;
  Bg->MakeScreenShot(false, {Bg, [&](Shared<Texture> picture) { handed = picture; }});
  // Drawn frames, as the game's are: a game that is only stepped gets a picture with no pixels.
  for (int frame = 0; frame < 2; ++frame) GetEngine().Step(FrameTime, true);
  ASSERT_TRUE(Bg->ScreenShot);
  EXPECT_EQ(handed, Bg->ScreenShot);
  EXPECT_EQ(Bg->ScreenShot->Size(), Vec2(2048, 1694));
  // The ground is drawn, and nothing of the view's own is.
  EXPECT_GT(Bg->ScreenShot->Read().At(1024, 847).g, 100);
}

// Scrub meets the ground round it with no straight seam: Kestrel Pass's road crosses it on its own dry ground, where
// the road's gravel shoulders cut the scrub into blocks, and the quarry's lies in patches in the gravel, where whole
// tiles of it stood as yellow squares. On either side of each tile's edge there the ground is the same.
TEST_F(BgManagerViewTest, ScrubMeetsTheGroundRoundItWithNoSeam) {
  struct Edge {
    const char* Name;
    Vec2 A, B;  // a point on either side, clear of the asphalt
  };
  struct Zone {
    const char* Map;
    std::vector<Edge> Edges;
  };
  const std::vector<Zone> zones{
      {"Zone_X13Y13",
       {{"the scrub beside the road down from the Saltworks", {-10, 18}, {-8, 18}},
        {"the scrub above the road west", {-14, 15.8f}, {-14, 14.2f}},
        {"the scrub below the road west", {-14, -0.8f}, {-14, 0.8f}},
        {"the scrub above the crossing", {-30, 14.2f}, {-30, 15.8f}}}},
      {"Zone_X13Y15",
       {{"the scrub under the quarry's face, on its west", {-9.3f, 18}, {-8.7f, 18}},
        {"the scrub under the quarry's face, on its east", {9.3f, 22}, {8.7f, 22}},
        {"the scrub by the south fence, on its east", {-27.3f, -22}, {-26.7f, -22}},
        {"the scrub by the south fence, below the road", {-36, -15.3f}, {-36, -14.7f}}}},
  };
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.Map);
    BgManager::ClearObj();
    Bg->LoadMap(MapData::Load(zone.Map));
    Bg->SetUpdate(true);
    Bg->MakeScreenShot(false, {});
    for (int frame = 0; frame < 2; ++frame) GetEngine().Step(FrameTime, true);
    ASSERT_TRUE(Bg->ScreenShot);
    const Bitmap picture = Bg->ScreenShot->Read();
    const Rect2 field = BgManager::RECT_CAM();
    // The mean colour of a little square of the picture round a point of the field.
    const auto ground = [&](Vec2 at) {
      const Vec2 p = (at - field.Min()) / field.Size() * Vec2(picture.Width, picture.Height);
      Vec3 sum(0);
      int n = 0;
      for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
          const Color32 c = picture.At(int(p.x) + dx, picture.Height - 1 - int(p.y) + dy);
          sum += Vec3(c.r, c.g, c.b);
          ++n;
        }
      }
      return sum / float(n);
    };
    for (const Edge& edge : zone.Edges) {
      const Vec3 a = ground(edge.A), b = ground(edge.B);
      EXPECT_LT(Math::Length(a - b), 16) << edge.Name << ": " << a.x << " " << a.y << " " << a.z << " against " << b.x
                                         << " " << b.y << " " << b.z;
    }
  }
}

}  // namespace

namespace {

// A gate of the pool keeps nothing of an edge it was in an earlier zone: a door in the open field has the box of the
// template, whichever gate it was given.
TEST_F(BgManagerPlaceTest, ADoorInTheFieldHasItsOwnBoxWhateverGateItWasBefore) {
  std::optional<Vec3> first;
  for (const char* zone : {"Zone_X12Y15", "Zone_X11Y15", "Zone_X12Y15", "Zone_X13Y13", "Zone_X12Y15", "Zone_X12Y15"}) {
    BgManager::ClearObj();
    Bg->LoadMap(MapData::Load(zone));
    if (std::string_view(zone) != "Zone_X12Y15") continue;
    const Ref<Gate> cellar = BgManager::FindGate("Farmhouse_B1");
    ASSERT_TRUE(cellar);
    const Ref<BoxTrigger> box = cellar->GetNode().Get<BoxTrigger>();
    ASSERT_TRUE(box);
    if (!first) first = box->Size();
    EXPECT_EQ(box->Size(), *first);
    EXPECT_EQ(box->Center(), Vec3(0));
  }
}

}  // namespace
