#include "windows/map/UIWindowWorldMap.h"

#include "data/maps/MapInfo.h"
#include "data/maps/MapZonePosInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "ui/NOTICE.h"
#include "windows/map/UIItemWorldMapTile.h"

REGISTER_COMPONENT(UIWindowWorldMap);

namespace {

constexpr float TilePitch = 61.34f;
constexpr float HalfPitch = 30.67f;
constexpr float GroundAround = 8;  // reference pixels of ground seen round the grid when it opens

}  // namespace

void UIWindowWorldMap::Describe(Schema<UIWindowWorldMap>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Title, TileNode, MoreInfoValue, Scroll);
  OPERATIONS(OnMoreInfo);
}

void UIWindowWorldMap::Show(const std::string& mapID, bool teleport, bool emp) {
  Title->Text = STRING::Get(teleport ? "TXT_WORLDMAP_TITLE_TELEPORT" : "TXT_WORLDMAP_TITLE");
  CurTeleport = teleport;
  CurEmp = emp;
  const eWorldMapMoreInfoType type = USER::Option()->WorldMapMoreInfoType;
  if (mapID != CurMapID) {
    CurMapID = mapID;
    Load(type);
  } else {
    Refresh(type);
  }
  UIWindow::Show();
  RevealSquad();
  // Before any pad works there is nothing to choose here, and the map alone would not say why.
  const auto landing = [](const Ref<UIItemWorldMapTile>& tile) {
    return tile && tile->Data && ZONE_INFO::EnabledHeliLanding(tile->Data);
  };
  if (teleport && std::ranges::none_of(Tiles, landing)) {
    NOTICE::Show(STRING::Get("TXT_E_TELEPORT_02"));
  }
}

void UIWindowWorldMap::RevealSquad() {
  std::erase(Tiles, nullptr);
  if (!Scroll || Tiles.empty()) return;
  RebuildLayoutGroups();
  const auto here = std::ranges::find_if(Tiles, [](const auto& tile) { return tile->Pin->GetNode().IsActiveSelf(); });
  // Its frame and pin stand over the tile's edge: drawn last, no neighbour hides them.
  if (here != Tiles.end()) (*here)->MyRect->GetNode().MoveToLastSibling();
  // The grid's extent, with a little ground round it.
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const auto& tile : Tiles) {
    const Vec2 at = tile->MyRect->AnchoredPosition(), half = tile->MyRect->Size() / 2.f + GroundAround;
    low = glm::min(low, at - half);
    high = glm::max(high, at + half);
  }
  const Vec2 squad = here != Tiles.end() ? (*here)->MyRect->AnchoredPosition() : (low + high) / 2.f;
  const Vec2 content = Scroll->Content->Size(), view = Scroll->Viewport()->Size();
  // A grid that fits is shown whole, in the middle; a larger one opens on the squad's zone, with as much of the grid
  // round it as the view holds: centred on the squad alone, a zone at the grid's edge would leave the far side cut.
  const auto at = [](float point, float lo, float hi, float whole, float seen) {
    const float focus = hi - lo <= seen ? (lo + hi) / 2 : std::clamp(point, lo + seen / 2, hi - seen / 2);
    return whole > seen ? Math::Clamp01((focus + whole / 2 - seen / 2) / (whole - seen)) : 0.5f;
  };
  Scroll->SetHorizontalPosition(at(squad.x, low.x, high.x, content.x, view.x));
  Scroll->SetVerticalPosition(at(squad.y, low.y, high.y, content.y, view.y));
}

std::vector<Ref<UIItemWorldMapTile>> UIWindowWorldMap::SpawnTiles(const std::string& mapID, Ref<SceneNode> node,
                                                                  bool teleport, bool emp, eWorldMapMoreInfoType type) {
  std::vector<Ref<UIItemWorldMapTile>> tiles;
  const auto map = MAP_INFO::Get(mapID);
  const Vec2 offset =
      map ? Vec2(static_cast<float>(map->MapSizeX + 1), static_cast<float>(map->MapSizeY + 1)) * HalfPitch : Vec2(0);
  for (const auto& cell : MAP_ZONE_POS_INFO::Get(mapID)) {
    const auto tile = ObjectPool::Spawn<UIItemWorldMapTile>(node);
    if (!tile) continue;
    const Vec2 pos = Vec2(static_cast<float>(cell->MapPosX), static_cast<float>(cell->MapPosY)) * TilePitch - offset;
    tile->Set(pos, cell->ZoneID, teleport, emp, type);
    tiles.push_back(tile);
  }
  return tiles;
}

void UIWindowWorldMap::Load(eWorldMapMoreInfoType type) {
  for (const auto& tile : std::exchange(Tiles, {})) {
    if (tile) tile->Remove();
  }
  Tiles = SpawnTiles(CurMapID, TileNode, CurTeleport, CurEmp, type);
  UpdateMoreInfo(type);
}

void UIWindowWorldMap::Refresh(eWorldMapMoreInfoType type) {
  std::erase(Tiles, nullptr);
  for (const auto& tile : Tiles) tile->Refresh(CurTeleport, CurEmp, type);
}

void UIWindowWorldMap::UpdateMoreInfo(eWorldMapMoreInfoType type) {
  switch (type) {
    case eWorldMapMoreInfoType::NOTHING:
      MoreInfoValue->Text = STRING::Get("TXT_UI_NOTTHING");
      break;
    case eWorldMapMoreInfoType::PROGRESS:
      MoreInfoValue->Text = STRING::Get("TXT_UI_PROGRESS");
      break;
    case eWorldMapMoreInfoType::AREA:
      MoreInfoValue->Text = STRING::Get("TXT_UI_AREA");
      break;
    default:
      break;
  }
}

void UIWindowWorldMap::OnMoreInfo() {
  auto& option = *USER::Option();
  const int next = (static_cast<int>(option.WorldMapMoreInfoType) + 1) % static_cast<int>(eWorldMapMoreInfoType::MAX);
  option.WorldMapMoreInfoType = static_cast<eWorldMapMoreInfoType>(next);
  UpdateMoreInfo(option.WorldMapMoreInfoType);
  Refresh(option.WorldMapMoreInfoType);
}
