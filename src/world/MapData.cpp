/*
 * Loads the map, building and object records and turns their texts into vectors on demand.
 * LoadRecord is the shared path: it reads the file, lets the Verify overload for that type parse
 * the position and size texts once, and turns a std::runtime_error into a warning and an empty
 * result. The getters keep nothing and parse again at each call, so they lean on that check: a bad
 * text is met at loading and not in the middle of building a map.
 */
#include "world/MapData.h"

#include "foundation/Extension.Parse.h"
#include "foundation/Util.Scene.h"

using Extension::ToVector2;

namespace {

constexpr int kMaxTilesASide = 64;
constexpr int kMaxRoomPixels = 100'000;

// Each of these reads every text of a record once, so that a bad one throws before anything is built from the record.
void Verify(const MapCommonData& common) { ToVector2(common.StartPos); }

void Verify(const MapObjData& object) {
  // The results are thrown away; the calls are made for the exception that a bad text raises.
  for (const MapObjColData& box : object.ColDatas) box.GetCenter(), box.GetSize();
}

void Verify(const BuildingData& building) {
  building.GetArea();
  for (const MapObjColData& box : building.ColDatas) box.GetCenter(), box.GetSize();
}

void Verify(const MapData& map) {
  const Vec2 size = map.Inside ? map.GetInsideSize() : Vec2(map.W, map.H);
  // Interiors are measured in pixels and fields in tiles, hence two limits. An interior with W =
  // 100 and no UsePixel comes to 100,000 and passes, 101 is refused; a field passes at 64 tiles a
  // side and is refused at 65.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > (map.Inside ? kMaxRoomPixels : kMaxTilesASide)) {
    throw std::runtime_error("its size is out of range");
  }
  // Runs one reader over several lists in turn. The lists may hold different record types, because
  // the fold handles them one by one.
  const auto readEach = [](auto read, const auto&... lists) { (std::for_each(lists.begin(), lists.end(), read), ...); };
  readEach([](const auto& record) { record.GetPos(); }, map.Blocks, map.Gates, map.Buildings, map.Obj_F, map.Obj_G,
           map.Obj_E, map.Obj_C, map.Doors, map.Triggers);
  // The parameter is the common ZoneSpawnData, so one reader serves all four kinds of spawn.
  readEach([](const ZoneSpawnData& spawn) { spawn.SpawnRect(); }, map.SpawnNpcs, map.SpawnMobs, map.SpawnItems,
           map.SpawnGatheringObjs);
  readEach([](const MapBlockData& block) { block.GetPoints(); }, map.Blocks);
  readEach([](const MapTriggerData& trigger) { trigger.GetSize(); }, map.Triggers);
}

template <class T>
Shared<const T> LoadRecord(const std::string& path) {
  try {
    const Shared<T> record = Util::LoadJson<T>(path);
    // A null record skips the check and is passed on as it is, without the malformed warning.
    if (record) Verify(*record);
    return record;
  } catch (const std::runtime_error& error) {
    // Only std::runtime_error and what derives from it is turned into an empty result; other
    // exceptions travel on to the caller.
    Log::Warning("{0} is malformed: {1}", path, error.what());
    return {};
  }
}

}  // namespace

void MapBlockData::Describe(Schema<MapBlockData>& schema) { FIELDS(Pos, Points); }

Vec2 MapBlockData::GetPos() const { return ToVector2(Pos); }

std::vector<Vec2> MapBlockData::GetPoints() const {
  std::vector<Vec2> corners;
  for (const std::string& point : Points) corners.push_back(ToVector2(point));
  return corners;
}

void MapGateData::Describe(Schema<MapGateData>& schema) {
  FIELDS(Type, DirType, LinkMapID, StoryStepID, IsStepNone, IsStepStart, IsStepEnd, FailMonologues, Pos);
}

Vec2 MapGateData::GetPos() const { return ToVector2(Pos); }

void MapBuildingData::Describe(Schema<MapBuildingData>& schema) { FIELDS(ID, LinkMapID, Pos); }

Vec2 MapBuildingData::GetPos() const { return ToVector2(Pos); }

void MapItemData::Describe(Schema<MapItemData>& schema) { FIELDS(ID, Pos, Scale, Flip, Fixed, Parent); }

Vec2 MapItemData::GetPos() const { return ToVector2(Pos); }

void MapDoorData::Describe(Schema<MapDoorData>& schema) { FIELDS(Key, ID, Pos, Type); }

Vec2 MapDoorData::GetPos() const { return ToVector2(Pos); }

void MapTriggerData::Describe(Schema<MapTriggerData>& schema) { FIELDS(Key, Pos, Size, Type, Value); }

Vec2 MapTriggerData::GetPos() const { return ToVector2(Pos); }

Vec2 MapTriggerData::GetSize() const { return ToVector2(Size); }

void MapData::Describe(Schema<MapData>& schema) {
  FIELDS(ID, Inside, UsePixel, Day, W, H, InsideID, Tiles, Blocks, Gates, Buildings, Obj_F, Obj_G, Obj_E, Obj_C,
         SpawnNpcs, SpawnMobs, SpawnItems, SpawnGatheringObjs, Doors, Triggers);
}

Shared<const MapData> MapData::Load(const std::string& id) {
  // Names with a # are not maps: the common record sits in the same folder as #Common. Such a
  // name, or an empty one, gives nothing and logs nothing.
  if (id.empty() || id.find('#') != std::string::npos) return {};
  const Shared<const MapData> map = LoadRecord<MapData>("MapData/" + id);
  if (!map) Log::Warning("There is no map {0}", id);
  return map;
}

// With W = 3 and H = 2 this is 3000 by 2000 pixels, or 3 by 2 when UsePixel is set.
Vec2 MapData::GetInsideSize() const { return Vec2(W, H) * (UsePixel ? 1.f : 1000.f); }

// Gates are searched before buildings and the first match wins. As (0, 0) is also a possible gate
// position, the result alone does not tell whether one was found.
Vec2 MapData::GetGatePos(std::string_view mapID) const {
  for (const MapGateData& gate : Gates) {
    if (gate.LinkMapID == mapID) return gate.GetPos();
  }
  for (const MapBuildingData& building : Buildings) {
    // A little below the building's position: one at (4, 7) gives (4, 6.8).
    if (building.LinkMapID == mapID) return building.GetPos() - Vec2(0, 0.2f);
  }
  return {};
}

// SpawnMobs and Doors are left out, and buildings count on fields only. Three blocks, two gates
// and one building make 6 on a field and 5 inside.
int MapData::GetTotalResource() const {
  return static_cast<int>(Blocks.size() + Gates.size() + Obj_F.size() + Obj_G.size() + Obj_C.size() + Obj_E.size() +
                          Triggers.size() + SpawnNpcs.size() + SpawnItems.size() + SpawnGatheringObjs.size() +
                          (Inside ? 0 : Buildings.size()));
}

void MapCommonData::Describe(Schema<MapCommonData>& schema) { FIELDS(StartMapID, StartPos); }

Shared<const MapCommonData> MapCommonData::Load() { return LoadRecord<MapCommonData>("MapData/#Common"); }

void MapObjColData::Describe(Schema<MapObjColData>& schema) { FIELDS(Center, Size); }

Vec2 MapObjColData::GetCenter() const { return ToVector2(Center); }

Vec2 MapObjColData::GetSize() const { return ToVector2(Size); }

void BuildingData::Describe(Schema<BuildingData>& schema) {
  FIELDS(ID, Body, Roof, Door, Body_SC, Roof_SC, Door_SC, Area_Offset, Area_Size, ColDatas);
}

Shared<const BuildingData> BuildingData::Load(const std::string& id) {
  return LoadRecord<BuildingData>("BuildingData/" + id);
}

Rect2 BuildingData::GetArea() const { return Rect2::Around(ToVector2(Area_Offset), ToVector2(Area_Size)); }

void MapObjData::Describe(Schema<MapObjData>& schema) { FIELDS(ID, Color, ColDatas); }

Shared<const MapObjData> MapObjData::Load(const std::string& id, bool create) {
  // LoadRecord gives nothing for a malformed file as well as for a missing one, so with create
  // both end in the blank record: the id, no boxes and the default white.
  if (const auto stored = LoadRecord<MapObjData>("MapObjData/" + id); stored || !create) return stored;
  const auto blank = MakeShared<MapObjData>();
  blank->ID = id;
  return blank;
}

Rgba MapObjData::GetColor() const { return Color.empty() ? Rgba::White : Extension::ToColor(Color); }
