/*
 * Turns the records of a map into live objects and finds ways between maps. BuildingSteps and
 * DefaultSteps only queue the work; the steps must run in the order queued, and the MapData must
 * outlive them, because they hold references into it. The Create functions take an object from its
 * pool or factory, and what is made is entered once in the manager's list for its kind.
 * RemovePlaced empties those lists again. The player's saved world decides which mobs, items and
 * gathering objects are still there.
 */
#include "world/BgManager.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "combat/BaseChar.h"
#include "data/maps/MapInsideInfo.h"
#include "data/maps/MapItemInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/physics/Solid.h"
#include "foundation/GameType.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Text.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "world/BgInside.h"
#include "world/BgItem.h"
#include "world/Building.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/MapData.h"
#include "world/ObjMinimapIcon.h"
#include "world/SpawnManager.h"
#include "world/TriggerObj.h"

namespace {

template <class T>
void AddUnlessPresent(std::vector<Ref<T>>& list, const Ref<T>& item) {
  // Ignores null, and keeps an object from standing twice in a list, where RemovePlaced would
  // remove it twice.
  if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

std::string GateTemplate(eMapGateType type) {
  switch (type) {
    case eMapGateType::Exit:
      return "GateExit";
    case eMapGateType::StairsUp:
      return "GateStairsUp";
    case eMapGateType::StairsDown:
      return "GateStairsDown";
    case eMapGateType::Exit_T:
      return "GateExit_T";
    case eMapGateType::Exit_R:
      return "GateExit_R";
    // Gate types without a template of their own use the plain gate. Doors and items have no such
    // default: their empty name tells the caller to create nothing.
    default:
      return "Gate";
  }
}

std::string DoorTemplate(eMapDoorType type) {
  switch (type) {
    case eMapDoorType::Top:
      return "Door_T";
    case eMapDoorType::Left:
      return "Door_L";
    case eMapDoorType::Right:
      return "Door_R";
    case eMapDoorType::Bottom:
      return "Door_B";
  }
  return {};
}

std::string ItemTemplate(eMapItemType layer) {
  switch (layer) {
    case eMapItemType::Field:
      return "BgItemObject";
    case eMapItemType::Ground:
      return "BgItemGround";
    case eMapItemType::Ceiling:
      return "BgItemCeiling";
    case eMapItemType::Effect:
      return "BgItemEffect";
  }
  return {};
}

// The player's data must be loaded before anything that calls this runs.
UserWorld& World() { return *USER::Data()->World; }

Shared<const MapInsideInfo> InsideInfo(const Ref<BgInside>& inside) { return inside ? inside->InsideData : nullptr; }

}  // namespace

void BgManager::BuildingSteps(const MapData& data, LoadSteps& steps) {
  for (const MapBuildingData& record : data.Buildings) {
    // The record is held by reference and read only when the step runs.
    steps.push_back({[this, &record] {
                       if (const Ref<Building> building = CreateBuilding()) {
                         building->Load(BuildingData::Load(record.ID), record.LinkMapID, record.GetPos());
                       }
                     },
                     true});
  }
}

void BgManager::DefaultSteps(const MapData& data, LoadSteps& steps) {
  const auto each = [&](const auto& list, auto place) {
    // The place function is copied into every step, while the record stays a reference into the
    // map's data.
    for (const auto& record : list) steps.push_back({[&record, place] { place(record); }, true});
  };
  each(data.Blocks, [this](const MapBlockData& record) { PlaceBlock(record); });
  each(data.Gates, [this](const MapGateData& record) { PlaceGate(record); });
  each(data.Obj_F, [this](const MapItemData& record) { PlaceItem(eMapItemType::Field, record); });
  // Waits for all field items, since a child may be listed before its parent. It also comes before
  // the other layers, so only field items are compared.
  steps.push_back({[this] { RaiseItemsAboveParents(); }});
  each(data.Obj_G, [this](const MapItemData& record) { PlaceItem(eMapItemType::Ground, record); });
  each(data.Obj_C, [this](const MapItemData& record) { PlaceItem(eMapItemType::Ceiling, record); });
  each(data.Obj_E, [this](const MapItemData& record) { PlaceItem(eMapItemType::Effect, record); });
  each(data.Triggers, [this](const MapTriggerData& record) {
    if (const Ref<TriggerObj> trigger = CreateTriggerObj()) trigger->Set(record);
  });
  // The squad is read once; a person who has joined it is not placed again.
  auto squad = std::make_shared<std::vector<std::string>>();
  // Filled when this step runs, not when it is queued. The NPC steps share the same vector and so
  // must come after it.
  steps.push_back({[squad] {
    for (const Shared<UserChar>& member : USER::GetTeams()) {
      if (member) squad->push_back(member->CharID);
    }
  }});
  each(data.SpawnNpcs, [this, squad](const ZoneNpcSpawnData& record) { PlaceNPC(record, *squad); });
  const std::string mapID = data.ID;
  each(data.SpawnGatheringObjs, [this, mapID](const ZoneGatheringObjSpawnData& record) {
    AddUnlessPresent(GatheringObjs, CreateGatheringObject(mapID, record));
  });
  const MapData* map = &data;
  steps.push_back({[this, map, mapID] {
    // The collider list is rebuilt once blocks, items and gathering objects stand, and before the
    // first mob is spawned.
    UpdateAllCols();
    Load_Mob(*map);
    // These mobs come from the save alone and have no spawn area, so checkNew is false and they
    // keep their saved position.
    for (const Shared<UserSpawnMob>& record : World().GetRealtimeMobs(mapID)) SpawnMob(record, {}, false);
  }});
  each(data.SpawnItems, [mapID](const ZoneItemSpawnData& record) {
    const Shared<UserSpawnItem> saved =
        World().GetItem(mapID, record.Key, record.ID, Vec2(record.Pos()), record.ItemStackMin, record.ItemStackMax);
    // An item already cleared is not laid out again.
    if (saved && !saved->IsClear) AddDropItemBox(DropItemBox::Make(saved));
  });
  steps.push_back({[mapID] {
    for (const Shared<UserSpawnItem>& saved : World().GetDropItems(mapID)) AddDropItemBox(DropItemBox::Make(saved));
  }});
}

void BgManager::PlaceBlock(const MapBlockData& record) {
  // The number is one more than the blocks already there, so the first is "Block (1)".
  const Ref<SceneNode> block = SceneNode::Create(Format("Block ({0})", Node_Blocks->ChildCount() + 1), Node_Blocks);
  block->SetLayer(Layers::Id("Background"));
  block->SetPosition(Vec3(record.GetPos(), 0));
  block->Add<PolygonSolid>()->SetPoints(record.GetPoints());
  Blocks.push_back(block);
}

void BgManager::PlaceGate(const MapGateData& record) {
  const Ref<Gate> gate = CreateGate(record.Type);
  if (!gate) return;
  gate->Init(record.LinkMapID, record.DirType, record.StoryStepID, record.IsStepNone, record.IsStepStart,
             record.IsStepEnd, record.FailMonologues, record.GetPos());
  // Only a gate placed within a BgInside is given its data.
  if (const Shared<const MapInsideInfo> inside = InsideInfo(Inside)) gate->SetInsideData(inside);
}

void BgManager::PlaceItem(eMapItemType layer, const MapItemData& record) {
  // Left out before anything is created, so a skipped item takes nothing from the pool.
  if (!CheckSpec(record.ID)) return;
  const Ref<BgItem> item = CreateItem(layer);
  if (item) item->Init(record);
}

// Draws a child item just above the one it stands on. Parent holds the other item's ID and its Pos
// text joined by '|', and both must match exactly, because the same ID may be placed many times.
// If the parent's sorting order is 5, the child gets 6.
void BgManager::RaiseItemsAboveParents() {
  for (const Ref<BgItem>& child : std::vector(BgObjs)) {
    if (!child || !child->RawData || child->RawData->Parent.empty()) continue;
    const std::vector<std::string> parts = Strings::Split(child->RawData->Parent, '|');
    // Without both parts the parent cannot be told apart, and the item keeps its own order.
    if (parts.size() < 2) continue;
    for (const Ref<BgItem>& parent : BgObjs) {
      if (parent && parent != child && parent->RawData && parent->RawData->ID == parts[0] &&
          parent->RawData->Pos == parts[1]) {
        child->SetSortingOrder(parent->SortingOrder() + 1);
        break;
      }
    }
  }
}

// Returns null when the story does not allow the person yet or they are already in the squad.
Ref<NPC> BgManager::PlaceNPC(const ZoneNpcSpawnData& spawn, const std::vector<std::string>& squad) {
  if (!spawn.ConfirmSpawn(USER::GetStoryStepState(spawn.StoryStepID))) return nullptr;
  if (std::ranges::find(squad, spawn.ID) != squad.end()) return nullptr;
  const Ref<NPC> npc = NPC::Create(spawn.ID, spawn.Pos(), spawn.Flip());
  AddUnlessPresent(Npcs, npc);
  return npc;
}

void BgManager::Load_Door(const MapData& data) {
  for (const MapDoorData& record : data.Doors) {
    const Ref<Door> door = CreateDoor(record.Type);
    if (!door) continue;
    // The door's saved state is found by map ID and record key, so changing a key in the map's
    // data loses that state.
    door->Set(record, World().GetDoor(data.ID, record.Key), InsideInfo(Inside));
  }
}

void BgManager::Load_Mob(const MapData& data) {
  // Must come before the records are asked for below.
  World().CleanUpMob(data.ID);
  for (const ZoneMobSpawnData& spawn : data.SpawnMobs) {
    for (int index1 = 0; index1 < std::ssize(spawn.Objs); ++index1) {
      const ZoneMobSpawnData::Obj& entry = spawn.Objs[static_cast<size_t>(index1)];
      for (int index2 = 0; index2 < entry.Num; ++index2) {
        // A mob's record is found by map, spawn key, place in Objs and number within the entry:
        // entry 1 with Num 3 asks for (1,0), (1,1) and (1,2). Reordering Objs would therefore tie
        // saved mobs to other entries.
        const Shared<UserSpawnMob> record =
            World().GetMob(data.ID, spawn.Key, index1, index2, entry.ID, {}, spawn.Respawn);
        if (record) SpawnMob(record, spawn.SpawnRect(), true);
      }
    }
  }
}

// Brings one saved mob into the world. A new one gets a place in its spawn area, a live one
// returns with its saved HP, and a broken one is spawned and broken again. A record that is none
// of these spawns nothing.
void BgManager::SpawnMob(Shared<UserSpawnMob> record, const Rect2& spawnRect, bool checkNew) {
  if (record->New && checkNew) {
    // Cleared along with storing the position, so the next load finds the mob where the record
    // says and draws no new place.
    record->New = false;
    record->SetPos(Vec3(Vec2(GetMonsterSpawnPos(spawnRect)), 0));
    SpawnMob(record->MobID, record->GetPos(), record);
    return;
  }
  if (record->IsLive()) {
    // Binding the record to a new monster writes the monster's full HP into it, so the saved HP is read first.
    const int savedHP = record->HP;
    if (const Ref<BaseChar> c = SpawnMob(record->MobID, record->GetPos(), record)) c->ChangeHP(savedHP, true);
    return;
  }
  if (record->IsBroken()) {
    if (const Ref<BaseChar> c = SpawnMob(record->MobID, record->GetPos(), record)) c->OnBroken();
  }
}

Ref<BaseChar> BgManager::SpawnMob(const std::string& monsterID, Vec2 pos, Shared<UserSpawnMob> record) {
  const int level = MONSTER_INFO::GetLv(monsterID);
  const Ref<BaseChar> c = SpawnManager::SpawnMob(monsterID, level, Vec3(pos, 0), true, eSpawnEffectType::None);
  // Only an EnemyChar is tied to the record. This happens before the return, so HP set by the
  // caller comes after the record is bound.
  if (const Ref<EnemyChar> enemy = c.As<EnemyChar>()) enemy->SetUserData(record);
  return c;
}

Ref<Gate> BgManager::CreateGate(eMapGateType type) {
  const Ref<Gate> gate = ObjectPool::Spawn<Gate>(GateTemplate(type), Node_Gate);
  AddUnlessPresent(Gates, gate);
  return gate;
}

Ref<Door> BgManager::CreateDoor(eMapDoorType type) {
  const std::string name = DoorTemplate(type);
  if (name.empty()) return nullptr;
  // A right-hand door is the left-hand one mirrored by its template's scale, which the copy must keep: at scale 1 its
  // opening area and mark would lie outside the room's wall, out of the squad's reach.
  const Ref<SceneNode> copy = ObjectPool::SpawnOriginal(name, Node_Door);
  const Ref<Door> door = copy ? copy->Get<Door>() : nullptr;
  AddUnlessPresent(Doors, door);
  return door;
}

Ref<BgItem> BgManager::CreateItem(eMapItemType layer) {
  const std::string name = ItemTemplate(layer);
  if (name.empty()) return nullptr;
  // The name is known here, so the last branch can only mean the Effect layer.
  const Ref<SceneNode> parent = layer == eMapItemType::Field     ? Node_Object
                                : layer == eMapItemType::Ground  ? Node_Ground
                                : layer == eMapItemType::Ceiling ? Node_Ceiling
                                                                 : Node_Effect;
  const Ref<BgItem> item = ObjectPool::SpawnInstantiate<BgItem>(name);
  if (!item) return nullptr;
  item->GetNode().SetParent(parent);
  AddUnlessPresent(BgObjs, item);
  return item;
}

bool BgManager::CheckSpec(std::string_view mapItemID) {
  const bool low = USER::IsLowSpec();
  // The item's table is consulted only on a low-spec device; elsewhere every item passes.
  return !low || !MAP_ITEM_INFO::IsDisableLow(mapItemID);
}

Ref<TriggerObj> BgManager::CreateTriggerObj() {
  const Ref<TriggerObj> trigger = ObjectPool::Spawn<TriggerObj>("TriggerObj", Node_Trigger);
  AddUnlessPresent(Triggers, trigger);
  return trigger;
}

Ref<Building> BgManager::CreateBuilding() {
  const Ref<Building> building = ObjectPool::Spawn<Building>("Building", Node_Building);
  AddUnlessPresent(Buildings, building);
  return building;
}

// The object is created whether or not it has been gathered, but the minimap icon is added only
// while the saved record is not cleared.
Ref<GatheringObject> BgManager::CreateGatheringObject(const std::string& mapID,
                                                      const ZoneGatheringObjSpawnData& spawn) {
  const Shared<UserSpawnGatheringObj> saved = World().GetGatheringObj(mapID, spawn.Key, spawn.ID);
  const Ref<GatheringObject> obj = GatheringObject::Create(spawn.ID, spawn.Pos(), saved);
  if (obj && saved && !saved->Clear) {
    ObjMinimapIcon::Create(obj, *Rgba::Parse("#00B0F0"), "UI_Minimap_Icon_Collect", Layers::Id("UI"));
  }
  return obj;
}

void BgManager::UpdateAllCols() {
  AllCols.clear();
  // Gates, doors, triggers, ceilings and effects are left out on purpose of this list: only what
  // hangs below these five nodes counts.
  for (const Ref<SceneNode>& parent : {Node_Blocks, Node_Ground, Node_Object, Node_Building, Node_GatheringObj}) {
    if (!parent) continue;
    for (const Ref<Solid>& collider : parent->GetAllBelow<Solid>()) {
      // The list is a snapshot: a collider enabled later is missing until the next call.
      if (collider && collider->IsActiveAndEnabled()) AllCols.push_back(collider);
    }
  }
}

void BgManager::AddDropItemBox(Ref<DropItemBox> box) {
  if (IsValid()) AddUnlessPresent(Inst()->DropItems, box);
}

void BgManager::DelDropItemBox(Ref<DropItemBox> box) {
  if (IsValid()) std::erase(Inst()->DropItems, box);
}

// The zone's own gates are searched before those of its buildings, so a gate at the edge wins when
// both lead to the same map.
Ref<Gate> BgManager::FindGate(std::string_view mapID) {
  if (!IsValid()) return nullptr;
  for (const Ref<Gate>& gate : Inst()->Gates) {
    if (gate && gate->LinkMapID == mapID) return gate;
  }
  for (const Ref<Building>& building : Inst()->Buildings) {
    if (building && building->MyGate && building->MyGate->LinkMapID == mapID) return building->MyGate;
  }
  return nullptr;
}

// Returns the gate of this field to take for the way through the fewest maps. It returns null
// indoors, for an empty or the present map ID, and when no open way leads there.
Ref<Gate> BgManager::FindWayTowards(const std::string& mapID) {
  if (!IsValid() || !Inst()->CurMapData || Inst()->CurMapData->Inside) return nullptr;
  const std::string here = Inst()->CurMapData->ID;
  if (mapID.empty() || mapID == here) return nullptr;
  // Breadth first over the fields, each remembering the edge of this one by which it was first reached.
  std::unordered_map<std::string, std::string> firstStep{{here, ""}};
  std::deque<std::string> queue;
  for (const Ref<Gate>& gate : Inst()->Gates) {
    // Only plain gates join fields; exits, stairs and Link gates are not followed, here or in the
    // records below.
    if (!gate || gate->Type() != eMapGateType::None || gate->DirType == eMapGateDirType::Link) continue;
    if (gate->LinkMapID.empty() || !gate->ConfirmStory() || firstStep.contains(gate->LinkMapID)) continue;
    if (gate->LinkMapID == mapID) return gate;
    firstStep.emplace(gate->LinkMapID, gate->LinkMapID);
    queue.push_back(gate->LinkMapID);
  }
  while (!queue.empty()) {
    const std::string from = std::move(queue.front());
    queue.pop_front();
    const Shared<const MapData> map = MapData::Load(from);
    // An indoor map can be the goal, but the search does not go on through it.
    if (!map || map->Inside) continue;
    for (const MapGateData& record : map->Gates) {
      if (record.Type != eMapGateType::None || record.DirType == eMapGateDirType::Link) continue;
      if (record.LinkMapID.empty() || firstStep.contains(record.LinkMapID)) continue;
      if (!Gate::StoryOpens(record.StoryStepID, record.IsStepNone, record.IsStepStart, record.IsStepEnd)) continue;
      // The first step is handed down. From A with gates to B and C, where C leads on to D, D
      // inherits "C", and asking for D returns the gate to C.
      const std::string step = firstStep.at(from);
      if (record.LinkMapID == mapID) return FindGate(step);
      firstStep.emplace(record.LinkMapID, step);
      queue.push_back(record.LinkMapID);
    }
  }
  return nullptr;
}

// Lists every map that can be reached from this field, nearest first, with the number of maps to
// cross and the gate to start by. It follows the same rules as FindWayTowards but has no goal to
// stop at.
std::vector<BgManager::Way> BgManager::WaysOut() {
  std::vector<Way> ways;
  if (!IsValid() || !Inst()->CurMapData || Inst()->CurMapData->Inside) return ways;
  std::unordered_set<std::string> reached{Inst()->CurMapData->ID};
  for (const Ref<Gate>& gate : Inst()->Gates) {
    if (!gate || gate->Type() != eMapGateType::None || gate->DirType == eMapGateDirType::Link) continue;
    // The insertion stands last, so a gate that is closed or has no link does not mark its map as
    // reached.
    if (gate->LinkMapID.empty() || !gate->ConfirmStory() || !reached.insert(gate->LinkMapID).second) continue;
    ways.push_back({gate->LinkMapID, 1, gate});
  }
  // The list is its own queue and grows while it is read, so it is walked by index; an iterator
  // would not survive push_back.
  for (size_t next = 0; next < ways.size(); ++next) {
    const Shared<const MapData> map = MapData::Load(ways[next].MapID);
    if (!map || map->Inside) continue;
    for (const MapGateData& record : map->Gates) {
      if (record.Type != eMapGateType::None || record.DirType == eMapGateDirType::Link) continue;
      if (record.LinkMapID.empty() || reached.contains(record.LinkMapID)) continue;
      if (!Gate::StoryOpens(record.StoryStepID, record.IsStepNone, record.IsStepStart, record.IsStepEnd)) continue;
      reached.insert(record.LinkMapID);
      // A neighbour counts 1 and the map behind it 2, with the neighbour's gate as Start. The
      // entry is complete before push_back can move the storage that ways[next] lies in.
      ways.push_back({record.LinkMapID, ways[next].Fields + 1, ways[next].Start});
    }
  }
  return ways;
}

void BgManager::RemovePlaced() {
  const auto removeAll = [](auto& list) {
    // The list is emptied before anything is removed, so a Remove that reaches back into it, for
    // example through DelDropItemBox, cannot disturb this loop.
    auto taken = std::exchange(list, {});
    for (auto& item : taken) {
      if (item) item->Remove();
    }
  };
  // Blocks and AllCols are not emptied here.
  removeAll(Gates);
  removeAll(Doors);
  removeAll(Buildings);
  removeAll(BgObjs);
  removeAll(Triggers);
  removeAll(Npcs);
  removeAll(DropItems);
  removeAll(GatheringObjs);
}
