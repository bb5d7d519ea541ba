/*
 * Keeps the minimap's fog in two matching forms: BitData, one bit per cell that is set once
 * explored, and FogTilemap, where a cell has a tile while it is fogged. Load reads the bits for a
 * map and lays the tiles. After that, a move of the owner or a wider discovery radius starts a
 * pass over several frames that sets bits, then removes tiles, reports the exploring and stores
 * the bits again. IsUpdateFog lets one pass run at a time.
 */
#include "world/FogManager.h"

#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "engine/render/Camera.h"
#include "engine/storage/Cipher.h"
#include "player/USER.h"
#include "player/map/UserSpawn.h"
#include "player/story/MissionManager.h"
#include "world/BgManager.h"
#include "world/MinimapCamera.h"

REGISTER_COMPONENT(FogManager);

namespace {

constexpr float kBaseDiscovery = 11;  // world units
constexpr float kViewMargin = 1.4f;   // the pass looks a little beyond the minimap's view
constexpr int kSlices = 4;            // frames a pass is spread over
constexpr double kCellsPerExploring = 100;
// A rectangle is covered only with this much fog round it, so that what reaches the edge of a clear cell is drawn.
constexpr float kCoverMargin = 0.05f;
// A wider rectangle is taken to show somewhere, sparing the look at each of its cells.
constexpr int kMostCoverCells = 64;

}  // namespace

void FogManager::Describe(Schema<FogManager>& schema) {
  schema.Inherit<Component>();
  FIELDS(FogTilemap, FogSprite, FogColor, FogSize);
}

// Eight cells share a byte, lowest bit first: cell 10 is bit 2 of byte 1, and 10 cells need 2
// bytes.
std::string FogManager::Encode(const std::vector<bool>& bits) {
  std::string bytes((bits.size() + 7) / 8, '\0');
  for (size_t i = 0; i < bits.size(); ++i) {
    if (bits[i]) bytes[i / 8] = static_cast<char>(static_cast<unsigned char>(bytes[i / 8]) | (1u << (i % 8)));
  }
  return Cipher::ToBase64(bytes);
}

std::vector<bool> FogManager::Decode(std::string_view text, int count) {
  std::vector<bool> bits(std::max(count, 0), false);
  std::string bytes;
  try {
    bytes = Cipher::FromBase64(text);
  } catch (const CipherError&) {
    Log::Warning("The explored part of a map could not be read, so it is fogged again");
    return bits;
  }
  // The size is saved before the bits, so a text may be short: what it lacks stays fogged.
  for (size_t i = 0; i < bits.size() && i / 8 < bytes.size(); ++i)
    bits[i] = (static_cast<unsigned char>(bytes[i / 8]) >> (i % 8)) & 1;
  return bits;
}

void FogManager::Load(Rect2 bgRect, const std::string& mapID) {
  if (const Ref<TeamChar> leader = CharManager::LeaderInst()) Owner = leader->NodeRef();
  // The old pass has to stop before the bits are replaced, or it would write the last map's
  // indices into the new one. A stopped pass doesn't reach its own reset of IsUpdateFog, so the
  // flag is cleared here; left set, it would block later passes.
  FogRoutine.Stop();
  FogRoutine = {};
  IsUpdateFog = false;
  LoadUserData(bgRect, mapID);
  LoadFogTiles();
  CoverMinimap();
  IsUpdate = true;
  IsUpdateFog = false;
}

void FogManager::LoadUserData(Rect2 bgRect, const std::string& mapID) {
  // The extra column and row put cell centres on both edges: a width of 100 with 2-unit cells
  // gives 51 columns, centred from -50 to 50.
  W = Math::FloorToInt(bgRect.width / FogSize.x) + 1;
  H = Math::FloorToInt(bgRect.height / FogSize.y) + 1;
  UserFogData = USER::GetFogData(mapID);
  if (UserFogData->Valid(W, H)) {
    BitData = Decode(UserFogData->Data, W * H);
  } else {
    // A saved grid of another size can't be matched to these cells, so the map starts fully
    // fogged.
    UserFogData->SetSize(W, H);
    BitData.assign(static_cast<size_t>(W) * H, false);
  }
}

// The grid is centred on the world's origin. With 51 by 51 cells of 2 units, index 0 is (-50, 50)
// and index 52, in column 1 of row 1, is (-48, 48).
Vec3 FogManager::GridPoint(int index) const {
  const int c = index % W, r = index / W;
  return {FogSize.x * c - FogSize.x * (W - 1) * 0.5f, FogSize.y * (H - 1) * 0.5f - FogSize.y * r, 0};
}

void FogManager::LoadFogTiles() {
  if (!FogTilemap) return;
  FogTilemap->Clear();
  std::vector<TileMap::Cell> cells;
  std::vector<Shared<MapTile>> tiles;
  for (int i = 0; i < std::ssize(BitData); ++i) {
    // Explored cells get no tile at all; IsFog relies on this and takes a missing tile as clear.
    if (BitData[i]) continue;
    const auto tile = MakeShared<FogTile>();
    tile->Sprite = FogSprite;
    tile->Color = FogColor;
    tile->Index = i;
    tile->WorldLocation = GridPoint(i);
    tile->LocalPlace = FogTilemap->CellAt(tile->WorldLocation);
    cells.push_back(tile->LocalPlace);
    tiles.push_back(tile);
  }
  FogTilemap->SetTiles(cells, tiles);
}

void FogManager::CoverMinimap() {
  const Ref<Camera> camera = MinimapCamera::IsValid() ? MinimapCamera::Inst()->Cam : nullptr;
  if (!camera || !FogTilemap) return;
  camera->CoverLayer = FogTilemap->SortingLayerId;
  camera->Covers = [fog = Ref<FogManager>(this)](const Rect2& area) { return fog && fog->Covers(area); };
}

// Answers false whenever it is unsure, which merely loses the saving; a wrong true would hide
// something that shows.
bool FogManager::Covers(const Rect2& area) const {
  if (!FogTilemap || !FogTilemap->IsActiveAndEnabled() || FogTilemap->Material || FogTilemap->Color.a < 1) return false;
  const Rect2 grown = area.Grown(kCoverMargin);
  const TileMap::Cell low = FogTilemap->CellAt(Vec3(grown.Min(), 0));
  const TileMap::Cell high = FogTilemap->CellAt(Vec3(grown.Max(), 0));
  // A block of 8 by 8 cells is still looked at; 9 by 8, at 72, is not.
  if ((high.x - low.x + 1) * (high.y - low.y + 1) > kMostCoverCells) return false;
  // A tile paints its whole cell when its sprite is opaque, reaches the cell's edges and is not faded.
  const Rect2 cell = Rect2::Around({}, FogTilemap->CellSize);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Shared<MapTile> tile = FogTilemap->TileAt({x, y});
      if (!tile || !tile->Sprite || !tile->Sprite->IsOpaque || tile->Color.a < 1) return false;
      const Rect2& drawn = tile->Sprite->Bounds;
      if (drawn.x > cell.x || drawn.y > cell.y || drawn.Right() < cell.Right() || drawn.Top() < cell.Top())
        return false;
    }
  }
  return true;
}

void FogManager::Save() {
  if (UserFogData) UserFogData->Data = Encode(BitData);
}

bool FogManager::IsFog(Vec3 pos) const {
  return FogTilemap && static_cast<bool>(FogTilemap->TileAt(FogTilemap->CellAt({pos.x, pos.y, 0})));
}

void FogManager::UpdateDiscovery() {
  const float before = DiscoveryLen;
  const float share = PlayData::IsValid() ? PlayData::SquadInst()->MinimapDiscovery : 0;
  // A share of 0.5 gives a radius of 16.5. A wider radius needs a pass of its own since the owner
  // may be standing still; a narrower one brings no fog back.
  DiscoveryLen = (share + 1) * kBaseDiscovery;
  if (DiscoveryLen > before) UpdateFog();
}

void FogManager::EachFrame() {
  if (!IsUpdate || !Owner) return;
  const Vec3 pos = Owner->Position();
  // CachedPos starts at minus infinity, so the first position seen counts as a move.
  if (pos == CachedPos) return;
  CachedPos = pos;
  UpdateFog();
}

void FogManager::UpdateFog() {
  if (IsUpdateFog || !Owner) return;
  FogRoutine = StartRoutine(_UpdateFog());
}

Routine FogManager::_UpdateFog() {
  IsUpdateFog = true;
  ChangeTilePos.clear();
  const Ref<Camera> view = MinimapCamera::IsValid() ? MinimapCamera::Inst()->Cam : Camera::Main();
  std::vector<Shared<MapTile>> block;
  if (view && FogTilemap) {
    const float height = 2 * view->OrthographicSize * kViewMargin;
    const float width = view->Aspect() * height;
    const Vec3 corner = view->GetNode().Position() - Vec3(width, height, 0) / 2.f;
    // Halving turns world units into 2-unit cells. An orthographic size of 10 looks at a height of
    // 28, or 14 cells.
    const TileMap::Cell at(Math::RoundToInt(corner.x) / 2, Math::RoundToInt(corner.y) / 2);
    const TileMap::Cell size(Math::RoundToInt(width) / 2, Math::RoundToInt(height) / 2);
    block = FogTilemap->TilesIn(at, size);
  }
  const int count = std::ssize(block);
  const int share = count / kSlices;
  for (int k = 0; k < kSlices && count > 0; ++k) {
    // The last slice takes the remainder: 10 tiles go as 2, 2, 2 and 4. With fewer than 4 tiles
    // the share is 0 and each slice goes over the whole block.
    const int from = share == 0 ? 0 : k * share;
    const int to = share == 0 || k == kSlices - 1 ? count : (k + 1) * share;
    if (Owner) {
      // Read anew for each slice, because the owner may have moved, or gone, while the pass was
      // waiting.
      const Vec3 owner = Owner->Position();
      for (int i = from; i < to; ++i) {
        const auto tile = block[i] ? Shared<MapTile>(block[i]).As<FogTile>() : nullptr;
        if (!tile || Math::Distance(owner, tile->WorldLocation) > DiscoveryLen) continue;
        if (tile->Index < 0 || tile->Index >= std::ssize(BitData)) continue;
        if (!BitData[tile->Index]) {
          ChangeTilePos.push_back(tile->LocalPlace);
          BitData[tile->Index] = true;
        }
      }
    }
    co_await EndOfFrame{};
  }
  if (!ChangeTilePos.empty()) {
    // One tile may sit in a block twice, from two slices that both ran before the first removal.
    std::vector<TileMap::Cell> cells = ChangeTilePos;
    // Empty tiles clear their cells, so the fog on screen lifts in one go after the last slice.
    if (FogTilemap) FogTilemap->SetTiles(cells, std::vector<Shared<MapTile>>(cells.size()));
    // 25 newly cleared cells count as 0.25 towards both the goal and the mission.
    const double explored = static_cast<double>(ChangeTilePos.size()) / kCellsPerExploring;
    USER::RecordGoalCount(eGoalType::Exploring, explored);
    MissionManager::Inst()->RecordMissionCount(eMissionType::Exploring, BgManager::ZoneID(), explored);
    Save();
  }
  IsUpdateFog = false;
}
