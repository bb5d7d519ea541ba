/*
 * Turns a map record into a placed scene and clears it away again. A load first stores the map and
 * its zone, then builds an ordered list of steps. One form runs that list straight through; the
 * other runs it as a routine that pauses for the loading bar. The path grid and the music follow
 * once the steps are done. The rectangles worked out early in the list decide where tiles go and
 * what the static getters answer.
 */
#include "world/BgManager.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "combat/GameData.h"
#include "combat/ObjectManager.h"
#include "data/maps/ZoneInfo.h"
#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/FillView.h"
#include "engine/render/SpriteView.h"
#include "foundation/GameType.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "windows/title/UIWindowLoadingMain.h"
#include "world/BgInside.h"
#include "world/BgTile.h"
#include "world/DropItemBox.h"
#include "world/MapData.h"

REGISTER_COMPONENT(BgManager);

void BgManager::Describe(Schema<BgManager>& schema) {
  FIELDS(Node_Tile, Node_Blocks, Node_Ground, Node_Object, Node_Ceiling, Node_Effect, Node_Building, Node_GatheringObj,
         Node_Gate, Node_Door, Node_Trigger, Pathfinder, ScreenShotCam, LightRenderer, PathFinderNodeSize);
}

// With no manager, no map or no zone, these getters answer with an empty string, false or a
// default rectangle, so callers need no check of their own.
std::string BgManager::CurMapID() { return IsValid() && Inst()->CurMapData ? Inst()->CurMapData->ID : ""; }

bool BgManager::IsInside() { return IsValid() && Inst()->CurMapData && Inst()->CurMapData->Inside; }

std::string BgManager::ZoneID() { return IsValid() && Inst()->ZoneData ? Inst()->ZoneData->ZoneID : ""; }

std::string BgManager::WeatherID() { return IsValid() && Inst()->ZoneData ? Inst()->ZoneData->WeatherID : ""; }

Rect2 BgManager::RECT() { return IsValid() ? Inst()->BgRect : Rect2(); }

Rect2 BgManager::RECT_MOVE() { return IsValid() ? Inst()->BgMoveRect : Rect2(); }

Rect2 BgManager::RECT_CAM() { return IsValid() ? Inst()->BgCameraRect : Rect2(); }

Rect2 BgManager::RECT_VIEW() { return IsValid() ? Inst()->BgViewRect : Rect2(); }

// By integer division 20 tiles give 20 / 8 = 2. Fewer than 8 would give 0, which is raised to 1 so
// that the result can serve as a divisor.
int BgManager::FrameMax() const { return std::max(static_cast<int>(BgTiles.size()) / 8, 1); }

namespace {

// The ground of a field is three pieces to a tile each way.
Vec2 FieldTileSize() { return BgTile::PieceSize() * 3.f; }

// How far past a field's camera rectangle the main camera may look, in world units. The HUD reaches up to 400 pixels in
// from the screen's side (the stick, the tactical units) and a third of its height in from the top and the bottom: at
// the nearest zoom this brings a squad at the edge of the map out from under it. The ring of edge tiles is drawn there.
constexpr float kFieldMargin = 6;

}  // namespace

// Loading

Routine BgManager::_LoadMap(Shared<const MapData> data) {
  IsUpdate = false;
  if (!InitData(data, true)) co_return;
  // IsInside reads CurMapData, so this choice is right only after InitData has stored the new map.
  co_await (IsInside() ? _Load_Inside(CurMapData) : _Load_Field(CurMapData));
  ScanPathfinder();
  LoadBGM();
  co_await EndOfFrame{};
}

void BgManager::LoadMap(Shared<const MapData> data) {
  IsUpdate = false;
  if (!InitData(data, false)) return;
  IsInside() ? Load_Inside(CurMapData) : Load_Field(CurMapData);
  ScanPathfinder();
  LoadBGM();
}

bool BgManager::InitData(Shared<const MapData> data, bool useProgress) {
  if (!data) {
    Log::Warning("No map to load: the last one stays as it was");
    return false;
  }
  CurMapData = data;
  // Until the list is filled again, GetValidPoint returns every point unchanged.
  AllCols.clear();
  const std::optional<std::string> before = ZoneData ? std::optional(ZoneData->ZoneID) : std::nullopt;
  ZoneData = ZONE_INFO::GetByDataID(data->ID);
  // A map with no zone under its own ID takes the zone that the search finds for it.
  if (!ZoneData) ZoneData = ZONE_INFO::GetByDataID(MapData::SearchZoneID(data));
  const std::optional<std::string> now = ZoneData ? std::optional(ZoneData->ZoneID) : std::nullopt;
  // Comparing optionals keeps "no zone" apart from any ID: a first load into a zone counts as a
  // change, while going between two maps without a zone does not.
  ChangedZone = before != now;

  LastProgress = 0;
  // Each report costs a frame, so a low-spec device reports half as often.
  CountUpProgress = CheckProgress = USER::IsLowSpec() ? 10 : 5;
  LoadResourceCount = 0;
  TotalResourceCount = useProgress ? data->GetTotalResource() : 0;

  // These come after CurMapData and ZoneData are set, because IsInside and WeatherID answer from
  // them.
  UpdateDayNight();
  UpdateWeather();
  if (ObjectManager::IsValid()) ObjectManager::Inst()->UpdateVignette();
  if (CharManager::IsValid()) CharManager::Inst()->UpdateTeamLight();
  UnloadSC();
  return true;
}

BgManager::LoadSteps BgManager::FieldSteps(Shared<const MapData> data) {
  LoadSteps steps;
  steps.push_back({[this, data] {
    const Vec2 tileSize = FieldTileSize();
    // Load_Tile measures from BgRect, so the rectangles must be set first.
    Load_Rect(*data, tileSize);
    Load_Tile(*data, tileSize);
  }});
  BuildingSteps(*data, steps);
  DefaultSteps(*data, steps);
  return steps;
}

BgManager::LoadSteps BgManager::InsideSteps(Shared<const MapData> data) {
  LoadSteps steps;
  steps.push_back({[this, data] {
    Inside = ObjectPool::Spawn<BgInside>(NodeRef());
    // Load_Rect reads the shell's Pos, so the shell is spawned and sized before it.
    if (Inside) Inside->Set(data->InsideID, data->GetInsideSize());
    Load_Rect(*data, {});
  }});
  DefaultSteps(*data, steps);
  steps.push_back({[this, data] { Load_Door(*data); }});
  return steps;
}

void BgManager::RunSteps(const LoadSteps& steps) {
  for (const LoadStep& step : steps) step.Place();
}

// The list is taken by value because the routine outlives the call that built it; a reference
// would dangle at the first pause.
Routine BgManager::_RunSteps(LoadSteps steps) {
  for (const LoadStep& step : steps) {
    step.Place();
    // An uncounted step goes straight on to the next one, within the same frame.
    if (step.IsCounted && CallProgress()) co_await _SetProgress();
  }
}

void BgManager::Load_Field(Shared<const MapData> data) { RunSteps(FieldSteps(data)); }

Routine BgManager::_Load_Field(Shared<const MapData> data) { return _RunSteps(FieldSteps(data)); }

void BgManager::Load_Inside(Shared<const MapData> data) { RunSteps(InsideSteps(data)); }

Routine BgManager::_Load_Inside(Shared<const MapData> data) { return _RunSteps(InsideSteps(data)); }

void BgManager::Load_Building(Shared<const MapData> data) {
  LoadSteps steps{{[data] {}}};
  BuildingSteps(*data, steps);
  RunSteps(steps);
}

Routine BgManager::_Load_Building(Shared<const MapData> data) {
  // The empty step owns a share of the map, and moving the list into the routine keeps that map
  // alive until the last step has run.
  LoadSteps steps{{[data] {}}};
  BuildingSteps(*data, steps);
  return _RunSteps(std::move(steps));
}

void BgManager::Load_Default(Shared<const MapData> data) {
  LoadSteps steps{{[data] {}}};
  DefaultSteps(*data, steps);
  RunSteps(steps);
}

Routine BgManager::_Load_Default(Shared<const MapData> data) {
  LoadSteps steps{{[data] {}}};  // holds the map while the steps point into it
  DefaultSteps(*data, steps);
  return _RunSteps(std::move(steps));
}

void BgManager::Load_Rect(const MapData& data, Vec2 tileSize) {
  if (data.Inside) {
    // Without a shell the floor is centred on the origin, with the record's size scaled by 0.01:
    // 800 becomes 8 units.
    const Rect2 floor = Inside ? Inside->Pos : Rect2::Around({}, data.GetInsideSize() * 0.01f);
    BgRect = Rect2::Between(floor.Min() - Vec2(0.59f, 0.84f), floor.Max() + Vec2(0.59f, 2.2f));
    BgMoveRect = Rect2::Around(floor.Center(), floor.Size() - Vec2(0.8f, 0.4f));
    BgCameraRect = BgRect.Grown(2);
  } else {
    BgRect = Rect2::Around({}, tileSize * Vec2(data.W, data.H));
    // Taking 2 off the whole size leaves a border of 1 unit on each side that characters may not
    // enter.
    BgMoveRect = Rect2::Around(BgRect.Center(), BgRect.Size() - Vec2(2));
    BgCameraRect = BgMoveRect;
  }
  BgViewRect = data.Inside ? BgCameraRect : BgCameraRect.Grown(kFieldMargin);
  // The night covers all that the camera can show.
  const Rect2 dark = data.Inside ? BgRect : BgViewRect;
  if (LightRenderer) LightRenderer->GetNode().SetLocalScale(Vec3(dark.width, dark.height, 1));
}

void BgManager::Load_Tile(const MapData& data, Vec2 tileSize) {
  for (int i = 0; i < data.H; ++i) {
    for (int j = 0; j < data.W; ++j) {
      // Tiles are stored row by row from the bottom left: with W = 4, column 1 of row 2 is 1 + 2 *
      // 4 = 9.
      const size_t index = static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(data.W);
      // A short list leaves the cells beyond its end bare.
      if (index >= data.Tiles.size() || data.Tiles[index].empty()) continue;
      // The half puts the centre mid-cell: with BgRect.x = -20 and tiles 10 wide, column 1 lies at
      // -20 + 10 * 1.5 = -5.
      const Vec3 center(BgRect.x + tileSize.x * (static_cast<float>(j) + 0.5f),
                        BgRect.y + tileSize.y * (static_cast<float>(i) + 0.5f), 0);
      const Ref<BgTile> tile = ObjectPool::SpawnInstantiate<BgTile>(center, Node_Tile, true);
      if (!tile) continue;
      tile->Load(data.Tiles[index], false);
      // Keeps each tile in the list once, so ClearMap removes it once.
      if (std::ranges::find(BgTiles, tile) == BgTiles.end()) BgTiles.push_back(tile);
    }
  }
  Load_EdgeTiles(data, tileSize);
}

void BgManager::Load_EdgeTiles(const MapData& data, Vec2 tileSize) {
  // An empty map has no tile to copy, and the clamps below need an upper bound of at least 0.
  if (data.W <= 0 || data.H <= 0) return;
  for (int i = -1; i <= data.H; ++i) {
    for (int j = -1; j <= data.W; ++j) {
      // Skips the map's own cells, leaving the ring: a 4 by 3 map has 18 such places.
      if (i >= 0 && i < data.H && j >= 0 && j < data.W) continue;
      // Clamping picks the nearest map cell. With W = 4 and H = 3, the corner at column -1, row 3
      // copies column 0, row 2, index 8.
      const size_t index = static_cast<size_t>(std::clamp(j, 0, data.W - 1)) +
                           static_cast<size_t>(std::clamp(i, 0, data.H - 1)) * static_cast<size_t>(data.W);
      if (index >= data.Tiles.size() || data.Tiles[index].empty()) continue;
      const Vec3 center(BgRect.x + tileSize.x * (static_cast<float>(j) + 0.5f),
                        BgRect.y + tileSize.y * (static_cast<float>(i) + 0.5f), 0);
      const Ref<BgTile> tile = ObjectPool::SpawnInstantiate<BgTile>(center, Node_Tile, true);
      if (!tile) continue;
      tile->Load(data.Tiles[index], false);
      EdgeTiles.push_back(tile);
    }
  }
}

bool BgManager::CallProgress() {
  ++LoadResourceCount;
  // A total of 0 counts as complete, so every counted record then reports a full bar.
  const float x = TotalResourceCount > 0 ? static_cast<float>(LoadResourceCount) / TotalResourceCount : 1.f;
  if (x >= 1) {
    LastProgress = 1;
    return true;
  }
  // With a total of 32 and a step of 5, record 1 is at 3% and waits; record 2 is at 6% and
  // reports; record 3, at 9%, is only 3 points further and waits; record 4, at 12%, reports.
  if (std::floor(x * 100) - std::floor(LastProgress * 100) < static_cast<float>(CheckProgress)) return false;
  LastProgress = x;
  CheckProgress = CountUpProgress;
  return true;
}

Routine BgManager::_SetProgress() {
  UIWindowLoadingMain::SetProgress(LastProgress);
  // Gives the window a frame to show the new value before placing goes on.
  co_await NextFrame{};
}

// Clearing

void BgManager::ClearMap() {
  if (Inside) {
    Inside->Remove();
    Inside = nullptr;
  }
  // Each list is taken first, so that an object that takes itself off a list while it is removed changes nothing
  // that is being walked.
  const auto removeAll = [](auto& list, auto remove) {
    auto taken = std::exchange(list, {});
    for (auto& item : taken) {
      if (item) remove(*item);
    }
  };
  removeAll(BgTiles, [](BgTile& tile) { tile.Remove(); });
  removeAll(EdgeTiles, [](BgTile& tile) { tile.Remove(); });
  removeAll(Blocks, [](SceneNode& block) { block.Destroy(); });
  RemovePlaced();
  // The obstacles went with the map; a query before the next load must not meet them.
  AllCols.clear();
}

void BgManager::ClearObj() {
  if (IsValid()) Inst()->ClearMap();
}

void BgManager::UnloadSC() {
  if (!SpriteCollectionManager::IsValid()) return;
  SpriteCollectionManager::Inst()->UnloadKey(
      std::vector<std::string>{"AP", "SC", "SV", "Wilder", "NPC", "Aircraft", "Heli", "V22", "Basecamp", "BG", "Ground",
                               "Inside", "ObjBuilding", "ObjCollection", "ObjField", "ObjGound"});
}

// Relies on AllCols holding the new map's obstacles; while it is empty, everything keeps its place
// and only z is set to 0.
void BgManager::EscapeObjs() {
  // Walks a copy, so a list that changes during SetPos does not upset the loop.
  for (const Ref<DropItemBox>& box : std::vector(DropItems)) {
    if (box) box->SetPos(Vec3(GetValidPoint(box->GetNode().Position()), 0));
  }
  if (!CharManager::IsValid()) return;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    if (c) c->SetPos(Vec3(GetValidPoint(c->GetNode().Position()), 0));
  }
}
