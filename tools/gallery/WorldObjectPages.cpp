/*
 * Builds small pieces of the world by hand and shoots them: a field of placed things, a row of
 * doors, and a house that hides the leader. Each page begins a Skirmish, lays grass under it and
 * spawns its objects from the pool. Ground, Place and Look write the records that the game's own
 * objects load, so no map is read. A wait before each picture lets the objects run first.
 */
#include "data/maps/MapInsideInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TiledSpriteView.h"
#include "foundation/ObjectPool.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "presentation/Sorting.h"
#include "support/Skirmish.h"
#include "world/BgItemGround.h"
#include "world/Building.h"
#include "world/CameraAlphaChecker.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/MapData.h"

namespace {

void Ground(Vec2 size) {
  const Ref<TiledSpriteView> grass = SceneNode::Create("Grass")->Add<TiledSpriteView>();
  grass->SetSprite(SpriteSheet::Sprite("Samples/Grass"));
  grass->SortingLayerId = SortingLayerUtil::BG_ID();
  // A low order keeps the grass beneath whatever else shares the background layer.
  grass->SortingOrder = -100;
  // World units become hundredths here: {24, 14} gives 2400 by 1400.
  grass->Dimensions = size * 100.f;
}

Ref<BgItem> Place(const std::string& itemID, eMapItemType layer, Vec2 pos, bool flip = false) {
  // The layer only chooses the template and is not stored in the record. Ground items have a
  // template by ID, ceilings share one, and any other layer falls to BgItemObject.
  const std::string_view name = layer == eMapItemType::Ground    ? BgItemGround::TemplateName(itemID)
                                : layer == eMapItemType::Ceiling ? "BgItemCeiling"
                                                                 : "BgItemObject";
  const auto item = ObjectPool::SpawnInstantiate<BgItem>(name);
  MapItemData record;
  record.ID = itemID;
  // The record holds its position as text, so {-8.5, 2.5} becomes "(-8.5, 2.5)". The record is
  // filled before Init reads it.
  record.Pos = Format("({0}, {1})", pos.x, pos.y);
  record.Flip = flip ? eMapItemFlipType::H : eMapItemFlipType::None;
  item->Init(record);
  return item;
}

// Makes a building's record from its kind, by which its sprites must be named: "House" asks for
// House_Body, House_Roof and House_Door, all from the sheet "Buildings".
Shared<BuildingData> Look(const std::string& kind, Vec2 area) {
  const auto data = MakeShared<BuildingData>();
  data->ID = kind;
  data->Body_SC = data->Roof_SC = data->Door_SC = "Buildings";
  data->Body = kind + "_Body";
  data->Roof = kind + "_Roof";
  data->Door = kind + "_Door";
  // Half the depth as the offset puts the area's near edge at zero when it is centred there: a
  // depth of 0.6 gives an offset of 0.3 and a span from 0 to 0.6.
  data->Area_Offset = Format("(0, {0})", area.y / 2);
  data->Area_Size = Format("({0}, {1})", area.x, area.y);
  return data;
}

}  // namespace

// A stretch of field with what a map places in it: buildings of each kind, scenery, hazards, a crate to search, items
// on the ground and a gate out.
GALLERY_PAGE(WorldObjects) {
  Skirmish field;
  field.Begin({"10001", "10002"});
  field.View->OrthographicSize = 5;
  Screen::SetSize(1280, 720);
  Ground({24, 14});
  // Only the first entry names the tuple; the braced ones after it take its type, so their values
  // must convert to it.
  for (const auto& [kind, pos, area] : {std::tuple{"House", Vec2(-5, 1.2f), Vec2(3, 0.6f)},
                                        {"Shed", Vec2(0.5f, 2.2f), Vec2(2.2f, 0.5f)},
                                        {"Depot", Vec2(6, 1.2f), Vec2(3.6f, 0.6f)}}) {
    ObjectPool::Spawn<Building>("Building", nullptr)->Load(Look(kind, area), "Inside", pos);
  }
  Place("Tree_Pine", eMapItemType::Field, {-8.5f, 2.5f});
  Place("Tree_Oak", eMapItemType::Field, {-8, -2.5f});
  Place("Tree_Dead", eMapItemType::Field, {9, -1});
  Place("Rock_Large", eMapItemType::Field, {3, -3});
  Place("Rock_Small", eMapItemType::Field, {4, -3.4f});
  Place("Car_Wreck", eMapItemType::Field, {-3.5f, -3.2f}, true);
  Place("Fence_Plank", eMapItemType::Field, {-1.5f, 0.2f});
  Place("Barrel_Rust", eMapItemType::Field, {2.6f, 0.3f});
  Place("Crate_Stack", eMapItemType::Field, {8.5f, 2.6f});
  Place("Bush_Scrub", eMapItemType::Field, {-6.5f, -1});
  Place("Toxic_Pool", eMapItemType::Ground, {5.8f, -1.6f});
  Place("Oil_Slick", eMapItemType::Ground, {-1, -1.8f});
  Place("Puddle", eMapItemType::Ground, {1, -1});
  Place("Tire_Tracks", eMapItemType::Ground, {0, -4.2f});
  Place("Awning_Canvas", eMapItemType::Ceiling, {6, 1.2f});

  GatheringObject::Create("SupplyCrate", {1.8f, -2.4f, 0},
                          USER::Data()->World->GetGatheringObj("Gallery", 1, "SupplyCrate"));
  DropItemBox::Create(-2, -0.8f, "50001", 3, 0)->Place();
  DropItemBox::Create(-2.6f, -1.4f, "10005", 1, 0)->Place();
  const auto gate = ObjectPool::Spawn<Gate>("Gate", nullptr);
  gate->Init("Next", eMapGateDirType::Down, "", false, false, false, {}, {0, -4.3f});
  gallery.Wait(0.5);
  gallery.Shoot();
}

// The doors of an interior, closed and open, by the room's look.
GALLERY_PAGE(WorldDoors) {
  Skirmish field;
  field.Begin();
  Screen::SetSize(960, 540);
  Ground({16, 10});
  auto look = MakeShared<MapInsideInfo>();
  look->Door_Close = "Door_Close";
  look->Door_Open = "Door_Open";
  look->Door_Frame = "Door_Frame";
  look->Door_SideGround = "Door_SideGround";
  look->Door_SideT = "Door_SideT";
  look->Door_SideB = "Door_SideB";
  // Each door gets a key of its own, 1 to 4, from left to right.
  int64_t key = 1;
  for (const auto& [name, type, x] : {std::tuple{"Door_T", eMapDoorType::Top, -4.f},
                                      {"Door_L", eMapDoorType::Left, -1.f},
                                      {"Door_T", eMapDoorType::Top, 2.f},
                                      {"Door_R", eMapDoorType::Right, 4.5f}}) {
    MapDoorData record;
    record.Key = key++;
    record.Type = type;
    record.Pos = Format("({0}, 2.2)", x);
    const auto door = ObjectPool::Spawn<Door>(name, nullptr);
    door->Set(record, nullptr, look);
    // The sign of x splits the row: the doors at -4 and -1 stay closed, those at 2 and 4.5 open.
    // Set comes first, as it gives the door its record and look.
    if (x > 0) door->SetOpen(true);
  }
  field.Leader()->SetPos({0, -0.5f, 0});
  gallery.Wait(0.3);
  gallery.Shoot();
}

// The leader behind a house: the house fades to a fifth while it hides the leader.
GALLERY_PAGE(WorldSeeThrough) {
  Skirmish field;
  field.Begin({"10001", "10002"});
  Screen::SetSize(960, 540);
  Ground({16, 10});
  // Centred on its offset, the area spans y from -1.6 to 0.4 and x from -1.5 to 1.5. The leader at
  // {0.4, 0.7} is then just behind it, while the second member at {-2.4, -2.4} is in front and to
  // the left, in plain view.
  ObjectPool::Spawn<Building>("Building", nullptr)->Load(Look("House", {3, 2}), "Inside", {0, -1.6f});
  CameraAlphaChecker::Inst()->SetPlayer(field.Leader()->NodeRef());
  field.Leader()->SetPos({0.4f, 0.7f, 0});
  field.Member(2)->SetPos({-2.4f, -2.4f, 0});
  // The fade needs time to run before the picture.
  gallery.Wait(1);
  gallery.Shoot();
}
