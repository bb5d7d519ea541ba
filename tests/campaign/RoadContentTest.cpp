#include <algorithm>

#include "data/maps/DoorInfo.h"
#include "data/maps/ZoneInfo.h"
#include "support/EngineTest.h"
#include "world/BgTile.h"
#include "world/MapData.h"
#include "world/ZoneSpawnData.h"

namespace {

using CampaignRoad = EngineTest;

// A door opens on one of its outcomes, drawn by weight. Behind the doors whose survivor a mission counts, every
// outcome is that survivor: a crate drawn in their place would leave the mission without anyone to rescue.
TEST_F(CampaignRoad, TheDoorsThatHideAMissionsSurvivorHideNothingElse) {
  for (const char* doorID : {"Hayloft"}) {
    SCOPED_TRACE(doorID);
    const auto door = DOOR_INFO::Get(doorID);
    ASSERT_TRUE(door);
    const auto outcomes = DOOR_INFO::MakeData(door);
    ASSERT_FALSE(outcomes.empty());
    for (const DoorOpenData& outcome : outcomes) EXPECT_EQ(outcome.Type, eDoorOpenType::Survivor);
  }
}

// Those whom a mission sends the squad to find by a thing of theirs stand beside it, for the mission line names it:
// Bram by his drill rig in Cinder Quarry.
TEST_F(CampaignRoad, ThoseFoundByAThingOfTheirsStandBesideIt) {
  struct Case {
    const char *Map, *NpcID, *ItemID;
  };
  for (const Case& c : {Case{"Zone_X13Y15", "10005", "Drill_Rig"}}) {
    SCOPED_TRACE(c.NpcID);
    const auto map = MapData::Load(c.Map);
    ASSERT_TRUE(map);
    const auto npc = std::ranges::find(map->SpawnNpcs, c.NpcID, &ZoneNpcSpawnData::ID);
    ASSERT_NE(npc, map->SpawnNpcs.end());
    const auto beside = [&](const MapItemData& item) {
      return item.ID == c.ItemID && Math::Distance(item.GetPos(), Vec2(npc->Pos())) < 3;
    };
    EXPECT_TRUE(std::ranges::any_of(map->Obj_F, beside));
  }
}

// A place that a mission sends the squad to by a thing there is drawn with that thing, beside the box that the squad
// reaches: Tally Brand's barrier at the Tollgate booth, and the ramp down through the rim into Cinder Quarry's pit.
TEST_F(CampaignRoad, ThePlaceAMissionNamesByAThingShowsIt) {
  struct Case {
    const char *Map, *Trigger, *ItemID;
  };
  for (const Case& c :
       {Case{"Zone_X12Y14", "TollBarrier", "Toll_Barrier"}, Case{"Zone_X13Y15", "QuarryPit", "Haul_Ramp"}}) {
    SCOPED_TRACE(c.Trigger);
    const auto map = MapData::Load(c.Map);
    ASSERT_TRUE(map);
    const auto trigger = std::ranges::find(map->Triggers, c.Trigger, &MapTriggerData::Value);
    ASSERT_NE(trigger, map->Triggers.end());
    const Rect2 reach = Rect2::Around(trigger->GetPos(), trigger->GetSize() + Vec2(4));
    const auto there = [&](const MapItemData& item) { return item.ID == c.ItemID && reach.Contains(item.GetPos()); };
    EXPECT_TRUE(std::ranges::any_of(map->Obj_F, there) || std::ranges::any_of(map->Obj_G, there));
  }
}

// The gap in the quarry's rim is the way down into the pit: the stones strewn along the rim leave it open, so that it
// reads as a way and nothing there stops the squad.
TEST_F(CampaignRoad, TheGapInTheQuarrysRimIsOpen) {
  const auto map = MapData::Load("Zone_X13Y15");
  ASSERT_TRUE(map);
  const Rect2 gap{-12, 4, 4, 2};
  for (const MapItemData& item : map->Obj_F) EXPECT_FALSE(gap.Contains(item.GetPos())) << item.ID;
}

// A zone's landing pad is drawn by its heliport, pad and parked craft in one, and the aircraft called there come down
// on it: a pad drawn on the ground beside it would be a second one, bare, that nothing ever lands on.
TEST_F(CampaignRoad, AZonesLandingPadIsDrawnOnce) {
  for (const auto& zone : ZONE_INFO::All()) {
    if (!zone || zone->HeliPortNPCID.empty()) continue;
    SCOPED_TRACE(zone->ZoneID);
    const auto map = MapData::Load(zone->ZoneDateID);
    ASSERT_TRUE(map);
    const auto heliport = std::ranges::find(map->SpawnNpcs, zone->HeliPortNPCID, &ZoneNpcSpawnData::ID);
    ASSERT_NE(heliport, map->SpawnNpcs.end());
    const auto padBeside = [&](const MapItemData& item) {
      return item.ID == "Heli_Pad" && Math::Distance(item.GetPos(), Vec2(heliport->Pos())) < 8;
    };
    EXPECT_FALSE(std::ranges::any_of(map->Obj_G, padBeside));
  }
}

// Open water drawn on a zone's ground is walled off by its blocks all over, so that nobody walks on it and nothing
// strewn over the dry ground lands on it: a flooded bay's block reaches as far as its water is drawn.
TEST_F(CampaignRoad, AZonesOpenWaterCannotBeWalkedOn) {
  const auto inside = [](const std::vector<Vec2>& outline, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const Vec2 a = outline[i], b = outline[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
  };
  const Vec2 tile = BgTile::PieceSize() * 3.f;
  for (const auto& zone : ZONE_INFO::All()) {
    const auto map = zone ? MapData::Load(zone->ZoneDateID) : nullptr;
    if (!map || map->Inside) continue;
    SCOPED_TRACE(zone->ZoneID);
    std::vector<std::vector<Vec2>> blocks;
    for (const MapBlockData& block : map->Blocks) {
      std::vector<Vec2> outline = block.GetPoints();  // from the block's corner
      for (Vec2& point : outline) point += block.GetPos();
      blocks.push_back(std::move(outline));
    }
    const Vec2 corner = -Vec2(static_cast<float>(map->W), static_cast<float>(map->H)) * tile / 2.f;
    for (size_t index = 0; index < map->Tiles.size(); ++index) {
      if (map->Tiles[index] != "Mere") continue;
      const Vec2 cell(static_cast<float>(index % static_cast<size_t>(map->W)),
                      static_cast<float>(index / static_cast<size_t>(map->W)));
      const Vec2 low = corner + cell * tile;
      // A unit in from the tile's sides, where the shore's reeds stand.
      for (float x = low.x + 1; x <= low.x + tile.x - 1; x += 1.5f) {
        for (float y = low.y + 1; y <= low.y + tile.y - 1; y += 1.5f) {
          const bool walled = std::ranges::any_of(blocks, [&](const auto& outline) { return inside(outline, {x, y}); });
          EXPECT_TRUE(walled) << "open water at (" << x << ", " << y << ")";
          if (!walled) break;
        }
      }
    }
  }
}

}  // namespace
