#include "ui/UIItemCurrentMission.h"

#include "combat/CharManager.h"
#include "data/common/SpriteInfo.h"
#include "data/crafting/CookingInfo.h"
#include "data/crafting/ProductionInfo.h"
#include "data/gathering/FishInfo.h"
#include "data/gathering/GatheringObjInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/SolidWorld.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/Survivor.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserSpawn.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "world/BgManager.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/InteractionObj.h"
#include "world/MapData.h"
#include "world/ZoneSpawnData.h"

REGISTER_COMPONENT(UIItemCurrentMission);

namespace {

// Frames between two looks for the nearest of what a mission wants: a crowd is walked through, and the squad moves
// little in between.
constexpr int64_t kSeekFrames = 10;
// The way to the target is found again after this many frames, or once the leader has come this near the corner it
// leads to (world units), or has left the place it was found from by as much.
constexpr int64_t kWayFrames = 15;
constexpr float kCornerReached = 0.75f;
// How far into what it stands in a target may lie, world units: a facility's footing, a gate's mark by the edge.
constexpr float kOwnFooting = 2;

// Whether this one counts for the mission, as its death or rescue would be recorded.
bool Wanted(const MissionInfo& row, const Ref<EnemyChar>& monster) {
  if (!monster || !monster->IsValid() || !monster->IsLive() || !monster->MonsterData) return false;
  switch (row.MissionType) {
    case eMissionType::Kill:
      return !row.MissionValue.empty() && monster->MonsterData->MissionCheckID == row.MissionValue;
    case eMissionType::TypeKill:
      return EnumName(monster->MonsterData->MonsterCamp) == row.MissionValue;
    case eMissionType::Survivor: {
      const Ref<Survivor> survivor = monster.As<Survivor>();
      return survivor && survivor->IsTargetable();
    }
    default:
      return false;
  }
}

// The nearest to `from` of what a mission that gives no place wants on the current map; none when nothing stands.
std::optional<Vec3> NearestWanted(const Shared<const MissionInfo>& row, Vec3 from) {
  std::optional<Vec3> nearest;
  float best = 0;
  const auto consider = [&](Vec3 at) {
    const float d = Math::Length(Vec2(at - from));
    if (nearest && d >= best) return;
    nearest = Vec3(Vec2(at), 0);
    best = d;
  };
  if (!row) return nearest;
  if (!row->FocusNPCID.empty()) {
    const std::vector<Ref<NPC>> focus = BgManager::GetNPCList(MISSION_INFO::GetFocusNPCIDs(row));
    // Of the facilities that a camp upgrade marks, those that could be built up at once come first: the one just
    // built up is still marked, and still the nearest, when its next grade is out of reach.
    const auto ready = [&](const Ref<NPC>& npc) {
      return row->MissionType != eMissionType::BCUpgrade || GameUtil::CanUpgradeNow(npc->GetNPCID());
    };
    for (const bool readyOnly : {true, false}) {
      for (const Ref<NPC>& npc : focus) {
        if (npc && npc->IsValid() && (!readyOnly || ready(npc))) consider(npc->GetNode().Position());
      }
      if (nearest) break;
    }
    return nearest;
  }
  if (!CharManager::IsValid()) return nearest;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (const Ref<EnemyChar> monster = c.As<EnemyChar>(); Wanted(*row, monster))
      consider(monster->GetNode().Position());
  }
  return nearest;
}

// The materials that a mission asks for: the recipe of the workshop or the campfire for a making or cooking mission's
// product, or the next grade of the facility that an upgrade mission builds up; none when it names none of these.
ItemCounts MaterialsOf(const MissionInfo& row) {
  if (row.MissionValue.empty()) return {};
  if (row.MissionType == eMissionType::Making) {
    const auto recipe = PRODUCTION_INFO::First(
        [&](const ProductionInfo& each) { return !each.IsOnlyDisassemble && each.ProductItemID == row.MissionValue; });
    if (recipe) return PRODUCTION_INFO::GetMaterials(recipe);
  } else if (row.MissionType == eMissionType::Cooking) {
    const auto recipe = COOKING_INFO::First(&CookingInfo::CookingItemID, row.MissionValue);
    if (recipe) return COOKING_INFO::GetMaterials(recipe);
  } else if (row.MissionType == eMissionType::NPCUpgrade) {
    // One not yet met stands at its start grade; asking makes no record of it.
    Shared<UserNPC> npc = USER::GetNPC(row.MissionValue, false);
    if (!npc) npc = UserNPC::Create(row.MissionValue);
    if (!npc || npc->IsUpgradeMax()) return {};
    if (const auto upgrade = NPC_UPGRADE_INFO::Get(npc->ID, npc->Grade)) return NPC_UPGRADE_INFO::GetMaterials(upgrade);
  }
  return {};
}

// The materials that a making, cooking or upgrade mission takes and the squad is short of: none when it can be paid
// for, or when the mission asks for nothing that a recipe or an upgrade takes.
std::vector<std::string> Lacking(const MissionInfo& row) {
  std::vector<std::string> lacking;
  const ItemCounts materials = MaterialsOf(row);
  const Shared<UserInventory> inventory = USER::Inventory();
  if (!inventory) return lacking;
  for (const auto& [itemID, need] : materials) {
    if (inventory->GetTotalCount(itemID, eStorageType::All) < need) lacking.push_back(itemID);
  }
  return lacking;
}

// Whether the item is a fish, which is caught at a fishing spot and given by no heap.
bool IsFish(const std::string& itemID) { return static_cast<bool>(FISH_INFO::First(&FishInfo::FishItemID, itemID)); }

// Whether a field of that map has a fishing spot where the story stands now.
bool HasFishingSpot(const std::string& mapID) {
  const Shared<const MapData> map = MapData::Load(mapID);
  return map && !map->Inside && std::ranges::any_of(map->SpawnNpcs, [](const ZoneNpcSpawnData& spawn) {
           const auto action = NPC_ACTION_INFO::Get(spawn.ID);
           return action && action->IsFunction && action->Function == eFunction::Fishing &&
                  spawn.ConfirmSpawn(USER::GetStoryStepState(spawn.StoryStepID));
         });
}

// The nearest to `from` of this field's fishing spots; none inside or where the field has none.
Ref<NPC> NearestFishingSpot(Vec3 from) {
  Ref<NPC> nearest;
  if (!BgManager::IsValid() || BgManager::IsInside()) return nearest;
  float best = 0;
  for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
    if (!npc || !npc->IsValid() || !npc->IsFishing()) continue;
    const float d = Math::Length(Vec2(npc->GetNode().Position() - from));
    if (nearest && d >= best) continue;
    nearest = npc;
    best = d;
  }
  return nearest;
}

// Where a fish is caught, seen from `from`: the nearest fishing spot of this field, else the edge where the way to the
// nearest field that has one begins. Of fields as near by the edges crossed, the gentlest comes first, so that a
// squad is not sent on into a harder zone for what an easier one gives, and then the one whose edge is nearer.
std::optional<Vec3> FishingPlace(Vec3 from, const Ref<NPC>& spot) {
  std::optional<Vec3> nearest;
  if (spot) return Vec3(Vec2(spot->GetNode().Position()), 0);
  if (!BgManager::IsValid() || BgManager::IsInside()) return nearest;
  struct Rank {
    int fields, level;
    float distance;
    auto operator<=>(const Rank&) const = default;
  };
  std::optional<Rank> bestRank;
  for (const BgManager::Way& way : BgManager::WaysOut()) {
    if (bestRank && way.Fields > bestRank->fields) break;
    if (!way.Start || !HasFishingSpot(way.MapID)) continue;
    const auto zone = ZONE_INFO::GetByDataID(way.MapID);
    const Rank rank{way.Fields, zone ? zone->ZoneLv : 0, Math::Length(Vec2(way.Start->LinkPos() - from))};
    if (bestRank && !(rank < *bestRank)) continue;
    bestRank = rank;
    nearest = way.Start->LinkPos();
  }
  return nearest;
}

// Whether searching this one can still give one of `items`: what waits in it once opened, what it always holds before.
bool Gives(const GatheringObject& found, const std::vector<std::string>& items) {
  if (!found.Interaction || !found.Interaction->IsValid() || !found.Data) return false;
  const auto wanted = [&](const std::string& id) { return std::ranges::find(items, id) != items.end(); };
  if (found.IsOpened()) {
    return found.UserData && std::ranges::any_of(found.UserData->Items, [&](const Shared<RewardItemData>& item) {
             return item && wanted(item->ID);
           });
  }
  const GatheringObjInfo& row = *found.Data;
  return std::ranges::any_of(std::array{&row.Reward1ID, &row.Reward2ID, &row.Reward3ID, &row.Reward4ID, &row.Reward5ID},
                             [&](const std::string* id) { return wanted(*id); });
}

// The nearest to `from` of the heaps and crates on this map that can still give one of `items`, drawn or not: those
// far from the view are put out of the scene until the squad comes near.
Ref<GatheringObject> NearestSource(const std::vector<std::string>& items, Vec3 from) {
  Ref<GatheringObject> nearest;
  if (items.empty() || !BgManager::IsValid()) return nearest;
  float best = 0;
  for (const Ref<GatheringObject>& found : BgManager::Inst()->GatheringObjs) {
    if (!found || !Gives(*found, items)) continue;
    const float d = Math::Length(Vec2(found->GetNode().Position() - from));
    if (nearest && d >= best) continue;
    nearest = found;
    best = d;
  }
  return nearest;
}

}  // namespace

void UIItemCurrentMission::Describe(Schema<UIItemCurrentMission>& schema) { FIELDS(Icon, Arrow, Name, Distance); }

void UIItemCurrentMission::Set(Shared<UserMission> data, bool blink) {
  _userData = data;
  Data = data ? data->Data : nullptr;
  UpdateInfo();
  UpdateZone({});
  if (!blink) return;
  if (GetNode().IsActiveInTree()) {
    Blink();
  } else {
    ActiveBlink = true;
  }
}

void UIItemCurrentMission::UpdateInfo() {
  if (!Data) return;
  const std::string name = STRING::Get(Data->MissionName);
  if (Data->MIssionCount > 1) {
    const double count =
        USER::Data()->MissionCounter->GetCount(Data->MissionType, Data->MissionValue, Data->WMissionAID);
    // Missions that count the same thing share a counter, which may stand past this one's target when it is taken
    // up: the line reads no more than the target.
    Name->Text = Format("{0} ({1}/{2})", name, std::min(Math::ToInt(count), Data->MIssionCount), Data->MIssionCount);
  } else {
    Name->Text = name;
  }
  const bool world = Data->IsWMissionA;
  SPRITE_INFO::SetSprite(Icon, world ? "UI_Icon_W_Globe" : "UI_Icon_Interaction_2");
  // Both icons are square here, so both take the globe's frame.
  Icon->Rect()->SetSize({220, 220});
  Icon->GetNode().SetLocalScale(Vec3(0.12f, 0.12f, 1));
}

void UIItemCurrentMission::UpdateZone(const std::string& zoneID) {
  const bool lostInside = BgManager::IsInside() && !GameUtil::IsBaseCamp();
  // An empty zone id is none, and must not match a mission that names no zone.
  ValidTarget = !lostInside && Data && !zoneID.empty() && zoneID == Data->MissionZoneID && Data->LocationX != 0 &&
                Data->LocationY != 0;
  TargetPos = Data ? Vec3(Data->LocationX, Data->LocationY, 0) : Vec3(0);
  // With no place of its own, the mission points at what it still wants here, for as long as any of it stands.
  SeeksTarget = !lostInside && Data && !zoneID.empty() && zoneID == Data->MissionZoneID && !ValidTarget;
  if (SeeksTarget) SeekTarget();
  // A mission in another zone that can be walked to points at the edge where that walk begins.
  if (!ValidTarget && !lostInside && Data && !zoneID.empty() && !Data->MissionZoneID.empty() &&
      Data->MissionZoneID != zoneID) {
    const auto zone = ZONE_INFO::Get(Data->MissionZoneID);
    if (const Ref<Gate> gate = zone ? BgManager::FindWayTowards(zone->ZoneDateID) : nullptr) {
      ValidTarget = true;
      TargetPos = gate->LinkPos();
    }
  }
  Home = ValidTarget ? std::optional<Vec3>(TargetPos) : std::nullopt;
  // A making or upgrade mission that the squad cannot pay for points at a heap or crate here that gives what is short;
  // a cooking mission short of a fish points, in any zone, at where one is caught.
  const bool inField = !lostInside && Data && !zoneID.empty();
  HeapsHere = inField && zoneID == Data->MissionZoneID &&
              (Data->MissionType == eMissionType::Making || Data->MissionType == eMissionType::NPCUpgrade);
  const bool cooking = inField && Data->MissionType == eMissionType::Cooking;
  SeeksMaterial = HeapsHere || cooking;
  const Ref<NPC> spot = cooking ? NearestFishingSpot(CharManager::LeaderPos()) : nullptr;
  Catch = cooking ? FishingPlace(CharManager::LeaderPos(), spot) : std::nullopt;
  CatchSpot = spot;
  if (SeeksMaterial) {
    SeekMaterial();
  } else {
    MarkSource(nullptr);
    MarkSpot(nullptr);
  }
  ShowTarget();
}

void UIItemCurrentMission::SeekTarget() {
  const std::optional<Vec3> wanted = NearestWanted(Data, CharManager::LeaderPos());
  ValidTarget = wanted.has_value();
  if (wanted) TargetPos = *wanted;
}

void UIItemCurrentMission::SeekMaterial() {
  const std::vector<std::string> lacking = Lacking(*Data);
  if (Catch && std::ranges::any_of(lacking, IsFish)) {
    MarkSource(nullptr);
    MarkSpot(CatchSpot);
    ValidTarget = true;
    TargetPos = *Catch;
    return;
  }
  MarkSpot(nullptr);
  const Ref<GatheringObject> source = HeapsHere ? NearestSource(lacking, CharManager::LeaderPos()) : nullptr;
  MarkSource(source);
  if (source) {
    ValidTarget = true;
    TargetPos = Vec3(Vec2(source->GetNode().Position()), 0);
    return;
  }
  // Paid for, or nothing here gives what is short: the mission's own place, what it wants, or the way to its zone.
  ValidTarget = Home.has_value();
  if (Home) TargetPos = *Home;
  if (SeeksTarget) SeekTarget();
}

void UIItemCurrentMission::MarkSource(const Ref<GatheringObject>& source) {
  if (Source == source) return;
  if (Source && Source->Interaction) Source->Interaction->SetMission(false);
  Source = source;
  if (Source && Source->Interaction) Source->Interaction->SetMission(true);
}

void UIItemCurrentMission::MarkSpot(const Ref<NPC>& spot) {
  if (Spot == spot) return;
  if (Spot) Spot->SetWayMark(false);
  Spot = spot;
  if (Spot) Spot->SetWayMark(true);
}

void UIItemCurrentMission::ShowTarget() {
  Util::SetActive(Icon, !ValidTarget);
  Util::SetActive(Arrow, ValidTarget);
  Util::SetActive(Distance, ValidTarget);
}

void UIItemCurrentMission::Blink() {
  BlinkTween.Kill();
  Name->Color = Rgba::White;
  BlinkTween = Tween::Tint(Name, GameColor::Mission, 0.4f).Loops(10, TweenLoop::Yoyo).With(Ease::InOutQuad).Unscaled();
}

void UIItemCurrentMission::WhenEnabled() {
  if (std::exchange(ActiveBlink, false)) Blink();
}

void UIItemCurrentMission::AfterFrame() {
  if ((SeeksTarget || SeeksMaterial) && Data && Clock::Frame() % kSeekFrames == 0) {
    const bool had = ValidTarget;
    if (SeeksMaterial) {
      SeekMaterial();
    } else {
      SeekTarget();
    }
    if (had != ValidTarget) ShowTarget();
  }
  if (!ValidTarget) return;
  const Vec2 leader(CharManager::LeaderPos());
  const float length = Math::Length(Vec2(TargetPos) - leader);
  const Vec2 way = NextCorner(leader) - leader;
  if (const float turn = Math::Length(way); turn > 0) {
    Arrow->GetNode().SetRotation(Math::TurnBetween({0, 1, 0}, Vec3(way / turn, 0)));
  }
  Distance->Text = STRING::GetFormat("TXT_DISTANCE", length);
}

Vec2 UIItemCurrentMission::NextCorner(Vec2 from) {
  const Vec2 to(TargetPos);
  const Ref<NavGrid> grid = BgManager::IsValid() ? BgManager::Inst()->Pathfinder : nullptr;
  if (!grid) return to;
  const bool fresh = Planned.To == to && Planned.Revision == grid->Revision() &&
                     Clock::Frame() - Planned.Frame < kWayFrames &&
                     Math::Distance(from, Planned.From) < kCornerReached &&
                     (Planned.Corner == to || Math::Distance(from, Planned.Corner) >= kCornerReached);
  if (fresh) return Planned.Corner;
  Planned = {.From = from, .To = to, .Corner = to, .Revision = grid->Revision(), .Frame = Clock::Frame()};
  // Straight at it where nothing stands between but what it stands in, as a facility does in its own footing.
  const Layers::Mask walls = Layers::MaskOf(grid->ObstacleLayer);
  const float length = Math::Distance(from, to);
  const std::optional<SolidHit> wall = SolidWorld::Raycast(from, to - from, length, walls);
  if (!wall || wall->Distance >= length - kOwnFooting) return to;
  // The furthest corner of the way that the leader sees, else the nearest one a step off: the way's own start is where
  // the leader stands, and the corners of a way over the grid keep to the middles of its cells.
  const std::vector<Vec2> way = grid->FindPath(from, to);
  const auto off = [&](Vec2 corner) { return Math::Distance(from, corner) >= kCornerReached; };
  const auto seen = [&](Vec2 corner) {
    return off(corner) && !SolidWorld::Raycast(from, corner - from, Math::Distance(from, corner), walls);
  };
  if (const auto found = std::ranges::find_if(way.rbegin(), way.rend(), seen); found != way.rend()) {
    Planned.Corner = *found;
  } else if (const auto next = std::ranges::find_if(way, off); next != way.end()) {
    Planned.Corner = *next;
  }
  return Planned.Corner;
}

void UIItemCurrentMission::Remove() {
  ActiveBlink = false;
  BlinkTween.Kill();
  _userData = nullptr;
  Data = nullptr;
  ValidTarget = false;
  SeeksTarget = false;
  SeeksMaterial = false;
  HeapsHere = false;
  Home.reset();
  Catch.reset();
  CatchSpot = nullptr;
  MarkSource(nullptr);
  MarkSpot(nullptr);
  Planned = {};
  ObjectPool::Despawn(this);
}
