/*
 * Draws one zone of the world map and decides what a click on it does. Set clears old marks,
 * places the tile and finds the zone; Refresh then combines missions, discovery and landing into
 * the tile's look and the Teleport and TeleportNo flags. OnClick relies on those flags, so they
 * are as current as the last Refresh. A flight looks up the landing NPC in the zone's map, goes
 * through WorldMain and closes the map window.
 */
#include "windows/map/UIItemWorldMapTile.h"

#include "data/common/SpriteInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/story/UserStory.h"
#include "ui/NOTICE.h"
#include "windows/map/UIWindowWorldMap.h"
#include "world/BgManager.h"
#include "world/FogManager.h"
#include "world/MapData.h"
#include "world/WorldMain.h"
#include "world/ZoneSpawnData.h"

REGISTER_COMPONENT(UIItemWorldMapTile);

namespace {

constexpr Rgba Unknown = Rgba::FromHex(0x191A21);
constexpr Rgba Flyable = Rgba::FromHex(0x5D7392);  // lighter than the map's ground, so a landing stands out on it
constexpr Rgba Known = Rgba::FromHex(0x2F3238);
constexpr Rgba UnderReadOut{1, 1, 1, 0.3f};  // a zone's picture under its explored share or done mark
constexpr float NoticeSeconds = 4;

// The explored share of a zone's map, as a percentage of what counts as fully explored.
int ExploredPercent(const ZoneInfo& zone) {
  const auto fog = USER::GetFogData(zone.ZoneDateID);
  // No fog data means nothing is explored; the count test also keeps the division below from
  // dividing by zero.
  if (!fog || fog->Data.empty() || fog->Count() <= 0) return 0;
  const auto bits = FogManager::Decode(fog->Data, fog->Count());
  const auto revealed = std::ranges::count(bits, true);
  const double share = static_cast<double>(revealed) / static_cast<double>(fog->Count());
  // A zone that asks for no exploring at all is explored.
  if (!(zone.MaxProgress > 0)) return 100;
  // With 30 of 100 cells revealed and a MaxProgress of 0.8, 0.3 / 0.8 gives 37.5 and so 38. The
  // small subtraction keeps a floating-point error just above a whole number from adding a
  // percent. The result can pass 100: a share of 0.9 gives 113, so callers must test for 100 or
  // more, not for equality.
  return Math::ToInt(std::ceil(share / zone.MaxProgress * 100 - 1e-9));
}

}  // namespace

void UIItemWorldMapTile::Describe(Schema<UIItemWorldMapTile>& schema) {
  FIELDS(MyRect, BG, Btn, Pin, Basecamp, HeliLanding, Mission, InfoIcon_A, InfoIcon_D, ZoneLv, Progress, Done);
  OPERATIONS(OnClick);
}

void UIItemWorldMapTile::Set(Vec2 pos, const std::string& zoneID, bool teleport, bool emp,
                             eWorldMapMoreInfoType moreInfoType) {
  ResetUI();
  MyRect->SetAnchoredPosition(pos);
  Data = ZONE_INFO::Get(zoneID);
  Refresh(teleport, emp, moreInfoType);
}

// Progress and Done are not among these marks; UpdateMoreInfo hides and shows them.
void UIItemWorldMapTile::ResetUI() {
  for (const AnyNode part : {AnyNode(Pin), AnyNode(Basecamp), AnyNode(HeliLanding), AnyNode(Mission),
                             AnyNode(InfoIcon_A), AnyNode(InfoIcon_D), AnyNode(ZoneLv)}) {
    Util::SetActive(part, false);
  }
}

void UIItemWorldMapTile::Refresh(bool teleport, bool emp, eWorldMapMoreInfoType moreInfoType) {
  Teleport = false;
  TeleportNo = false;
  MoreInfoType = moreInfoType;
  Emp = emp;
  // Begins with a dark tile that cannot be clicked, which is what a tile without a zone keeps when
  // the next check returns.
  BG->Color = Unknown;
  Btn->Interactable = false;
  if (!Data) return;

  // Checked before discovery, because a mission makes even an undiscovered zone clickable.
  const bool a = UpdateMission();
  const bool b = UpdateInfoIcon();
  const auto world = USER::Data()->World;
  // The zone counts as undiscovered while there is no world data.
  const bool discovered = world && Extension::Contains(world->ActivatedZone, Data->ZoneDateID);
  if (!discovered) {
    Btn->Interactable = a;
    // An undiscovered zone uses its own icon image, and shows it even beside a mission mark; on a
    // discovered one the mission mark takes the icon's place.
    Util::SetActive(InfoIcon_D, b);
    return;
  }
  const bool c = ZONE_INFO::EnabledHeliLanding(Data);
  const bool here = Data->ZoneDateID == BgManager::CurMapID();
  // Inside a building, whose own map is no tile, the squad is in the zone it came in from.
  const bool squadHere = here || (BgManager::IsInside() && Data->ZoneID == BgManager::ZoneID());
  // At most one of the two flags is set: the zone has a landing, or the click only explains that
  // it has none. The current map gets neither. The test uses here and not squadHere, so being
  // inside a building does not by itself rule out the zone around it.
  Teleport = teleport && c && !here;
  TeleportNo = teleport && !c && !here;
  BG->Color = Teleport ? Flyable : Known;
  Btn->Interactable = a || Teleport || TeleportNo;

  ZoneLv->Text = STRING::GetFormat("TXT_LV", Data->ZoneLv);
  Util::SetActive(Pin, squadHere);
  Util::SetActive(Basecamp, Data->IsBaseCamp);
  Util::SetActive(HeliLanding, c);
  Util::SetActive(ZoneLv, !Data->IsBaseCamp);
  Util::SetActive(InfoIcon_A, b && !a);
  // Comes after the ground colour is set, because the AREA view replaces that colour with the
  // zone's own.
  UpdateMoreInfo();
}

bool UIItemWorldMapTile::UpdateMission() {
  Missions.clear();
  for (const auto& mission : GameUtil::GetProgressMissions()) {
    // Missions are matched by ZoneID, whereas discovery, fog and map data go by ZoneDateID.
    if (mission->Data && Data && mission->Data->MissionZoneID == Data->ZoneID) Missions.push_back(mission);
  }
  Util::SetActive(Mission, HasMission());
  // Stopped even when no mission is left, so that tweens from an earlier refresh do not go on
  // running on the mark.
  MissionTweener_Color.Kill();
  MissionTweener_Scale.Kill();
  if (!HasMission()) return false;

  // The callbacks capture this reference, and the node below, by value, so they do not depend on
  // the tile's own members.
  const Ref<GuiImage> mark = Mission;
  mark->Color = GameColor::Mission;
  // It beats by fading, and keeps the legend's colour throughout.
  MissionTweener_Color = Tween::Tint(mark, GameColor::Mission.WithAlpha(0.7f), 0.3f)
                             .Loops(10, TweenLoop::Yoyo)
                             .With(Ease::Linear)
                             .Unscaled()
                             .Then({mark, [mark] { mark->Color = GameColor::Mission; }});
  const Ref<SceneNode> node = mark->NodeRef();
  // Starts from full size, since a tween that was stopped midway may have left the mark enlarged.
  node->SetLocalScale(Vec3(1));
  MissionTweener_Scale = Tween::Scale(node, Vec3(1.1f), 0.3f)
                             .Loops(10, TweenLoop::Yoyo)
                             .With(Ease::OutQuad)
                             .Unscaled()
                             .Then({node, [node] { node->SetLocalScale(Vec3(1)); }});
  return true;
}

// Gives both images the same sprite and reports whether the zone has one; Refresh chooses which
// image is shown.
bool UIItemWorldMapTile::UpdateInfoIcon() {
  if (!Data || Data->InfoIcon.empty()) return false;
  SPRITE_INFO::SetSprite(InfoIcon_A, Data->InfoIcon);
  SPRITE_INFO::SetSprite(InfoIcon_D, Data->InfoIcon);
  return true;
}

void UIItemWorldMapTile::UpdateMoreInfo() {
  Util::SetActive(Progress, false);
  Util::SetActive(Done, false);
  if (!Data) return;
  switch (MoreInfoType) {
    case eWorldMapMoreInfoType::AREA:
      BG->Color = Data->UIMapColor;
      break;
    case eWorldMapMoreInfoType::PROGRESS: {
      // A base camp gets neither a percentage nor a done mark.
      if (Data->IsBaseCamp) break;
      const int p = ExploredPercent(*Data);
      // The percentage is rounded up, so 99.2 already arrives as 100 and shows the done mark.
      if (p < 100) {
        Util::SetActive(Progress, true);
        Progress->Text = GameUtil::ConvertCulture(Format("({0}%)", p));
      } else {
        Util::SetActive(Done, true);
      }
      break;
    }
    default:
      break;
  }
  // The read-out and the done mark stand where the zone's picture is, which shows faintly beneath them so that it
  // does not cut up the figures read over it.
  const bool readOver = Progress->GetNode().IsActiveSelf() || Done->GetNode().IsActiveSelf();
  if (InfoIcon_A) InfoIcon_A->Color = readOver ? UnderReadOut : Rgba::White;
}

void UIItemWorldMapTile::OnClick() {
  // Flying comes before missions: while either flag is set, a click on a zone with a mission does
  // not list that mission.
  if (Teleport) return OnTeleport();
  if (TeleportNo) return NOTICE::Show(STRING::Get("TXT_E_TELEPORT_01"), 0, 0, NoticeSeconds);
  if (HasMission()) OnMission();
}

void UIItemWorldMapTile::OnTeleport() {
  if (!Data) return;
  // The landing point is not in the zone's row; it is the spawn position of the NPC the row names.
  // If the map or that NPC is missing, an error notice appears and the window stays open.
  const auto map = MapData::Load(Data->ZoneDateID);
  if (!map) return GameUtil::ErrorNotice(Format("맵데이터가 없습니다. ZoneDataID={0}", Data->ZoneDateID));
  const auto spawn = std::ranges::find(map->SpawnNpcs, Data->HeliPortNPCID, &ZoneNpcSpawnData::ID);
  if (spawn == map->SpawnNpcs.end()) {
    return GameUtil::ErrorNotice(
        Format("헬기장NPC 가 없습니다. ZoneDataID={0}, NPCID={1}", Data->ZoneDateID, Data->HeliPortNPCID));
  }
  // Without a valid world nothing is called, but the window still closes.
  if (WorldMain::IsValid()) {
    if (Emp) {
      WorldMain::Inst()->CallEMP(Data->ZoneDateID, spawn->Pos());
    } else {
      WorldMain::Inst()->CallUH60(Data->ZoneDateID, spawn->Pos());
    }
  }
  UIWindowManager::Close<UIWindowWorldMap>();
}

void UIItemWorldMapTile::OnMission() {
  std::string text;
  for (const auto& mission : Missions) {
    // Missions without a row are skipped; the rest share a single notice, and with no text at all
    // none is shown.
    if (!mission->Data) continue;
    Extension::AppendBeforeLine(text);
    text += STRING::GetFormat("TXT_WORLDMAP_MISSION", STRING::Get(mission->Data->MissionName));
  }
  if (!text.empty()) NOTICE::Show(text, 0, 0, NoticeSeconds);
}

void UIItemWorldMapTile::Remove() {
  // The tweens are stopped before the tile goes back to the pool, so that they do not go on
  // changing the mark of a tile that may be handed out again.
  MissionTweener_Color.Kill();
  MissionTweener_Scale.Kill();
  Missions.clear();
  Data = nullptr;
  ObjectPool::Despawn(this);
}
