/*
 * Holds the saved state of visited maps as flat lists, one per kind of thing, each spawn record
 * naming its map. Spawned things are found by map ID and key, and the Get methods that take a
 * content id append a record on a miss. They return the list's own shared record, so a caller's
 * changes to it land in the saved world. Monsters are cleaned up by Day, which has to be current
 * before Init or CleanUp runs.
 */
#include "player/map/UserWorld.h"

#include "data/maps/ZoneInfo.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Parse.h"
#include "player/GameUtil.Story.h"
#include "player/map/DropItemBoxData.h"
#include "player/save/Records.h"
#include "world/MapData.h"

namespace {

const Vec3 kCampArrival{7.8f, 5.3f, 0};

// Null when nothing matches. Keys made from the time can repeat, and then the earliest record in
// the list wins.
template <class Spawn>
Shared<Spawn> FindAt(const std::vector<Shared<Spawn>>& list, const std::string& mapID, int64_t key) {
  return Records::First(list, [&](const Spawn& spawn) { return spawn.IsAt(mapID, key); });
}

}  // namespace

void UserWorld::Describe(Schema<UserWorld>& schema) {
  FIELDS(LastMapID, LastZoneID, LastPos, Day, EnableHunter, ActivatedZone, Mobs, GatheringObjs, Items, Doors, Weathers,
         Pins, SpawnedHunterZones);
}

void UserWorld::Init() {
  CleanUpMob();
  // Reading a map is slow, so only those that have something to clean up are read.
  std::set<std::string> mapIDs;
  // A box on the ground of less than one is nothing; a weapon in one holds no fewer rounds than none.
  std::erase_if(Items, [](const auto& box) {
    if (box->Item->Count >= 1) return false;
    Log::Warning("The save's box {0} on {1} holds {2} of {3}; it is dropped.", box->Key, box->MapID, box->Item->Count,
                 box->Item->ItemID);
    return true;
  });
  // Runs after the empty boxes are gone, so a map whose only box was just erased isn't loaded.
  for (const auto& box : Items) {
    if (box->Item->Magazine < 0) {
      Log::Warning("The save's box {0} on {1} holds a weapon with {2} rounds; it holds 0.", box->Key, box->MapID,
                   box->Item->Magazine);
      box->Item->Magazine = 0;
    }
    box->Item->Init();
    if (!box->IsDrop) mapIDs.insert(box->MapID);
  }
  for (const std::string& mapID : mapIDs) {
    if (const auto map = MapData::Load(mapID)) CleanUpItem(*map);
  }
}

void UserWorld::CleanUp(const MapData& data) {
  CleanUpMob(data.ID);
  CleanUpItem(data);
}

// With its record erased, a monster is unknown to GetMob, which makes a new one stamped with the
// current Day.
void UserWorld::CleanUpMob(const std::string&) {
  std::erase_if(Mobs, [this](const auto& mob) { return mob->IsPossibleReset(Day); });
}

void UserWorld::CleanUpItem(const MapData& data) {
  std::erase_if(Items, [&](const auto& box) {
    // A dropped box's key needn't be among the spawn keys, so without the IsDrop test it could be
    // erased here. A placed box already picked up stays as long as its spawn does.
    return !box->IsDrop && box->MapID == data.ID &&
           std::none_of(data.SpawnItems.begin(), data.SpawnItems.end(),
                        [&](const ZoneItemSpawnData& spawn) { return spawn.Key == box->Key; });
  });
}

void UserWorld::SetMap(const std::string& zoneID, Vec3 pos) {
  Extension::AddConfirm(ActivatedZone, zoneID);
  LastZoneID = zoneID;
  LastPos = pos;
}

void UserWorld::SetBasecamp() { SetMap(ZONE_INFO::GetBasecamp()->ZoneDateID, kCampArrival); }

void UserWorld::SetStarting() {
  const auto common = MapCommonData::Load();
  SetMap(common->StartMapID, Vec3(Extension::ToVector2(common->StartPos), 0));
}

// One spawn record can place several monsters under the same key, so both indexes take part in the
// match: key 7 with (0, 0) and key 7 with (0, 1) are two records. A known monster comes back as
// stored, and `mobID`, `pos` and `respawn` are then ignored.
Shared<UserSpawnMob> UserWorld::GetMob(const std::string& mapID, int64_t key, int index1, int index2,
                                       const std::string& mobID, Vec2 pos, bool respawn) {
  using enum UserSpawnMob::eMobSpawnType;
  const auto known = Records::First(Mobs, [&](const UserSpawnMob& mob) {
    return mob.Index1 == index1 && mob.Index2 == index2 && mob.IsAt(mapID, key);
  });
  if (known || mobID.empty()) return known;
  return Mobs.emplace_back(
      UserSpawnMob::Create(mapID, key, index1, index2, mobID, 1, pos, Day, respawn ? Respawn : Once));
}

Shared<UserSpawnMob> UserWorld::AddRealtimeMob(const std::string& mapID, const std::string& mobID, Vec2 pos) {
  return Mobs.emplace_back(UserSpawnMob::Create(mapID, GameUtil::CreateKey(), 0, 0, mobID, 1, pos, Day,
                                                UserSpawnMob::eMobSpawnType::Realtime));
}

std::vector<Shared<UserSpawnMob>> UserWorld::GetRealtimeMobs(const std::string& mapID) const {
  return Records::Where(Mobs, [&](const UserSpawnMob& mob) { return mob.IsRealtime() && mob.MapID == mapID; });
}

std::vector<Shared<UserSpawnMob>> UserWorld::GetNightSpawnMobs(const std::string& mapID) const {
  return Records::Where(Mobs,
                        [&](const UserSpawnMob& mob) { return mob.IsNight && mob.IsLive() && mob.MapID == mapID; });
}

void UserWorld::AddSpawnHunter(const std::string& mapID) { Extension::AddConfirm(SpawnedHunterZones, mapID); }

bool UserWorld::HasSpawnedHunter(const std::string& mapID) const {
  return Extension::Contains(SpawnedHunterZones, mapID);
}

void UserWorld::ResetSpawnedHunter() {
  EnableHunter = false;
  SpawnedHunterZones.clear();
}

Shared<UserSpawnGatheringObj> UserWorld::GetGatheringObj(const std::string& mapID, int64_t key,
                                                         const std::string& goID) {
  const auto known = FindAt(GatheringObjs, mapID, key);
  if (known || goID.empty()) return known;
  return GatheringObjs.emplace_back(UserSpawnGatheringObj::Create(mapID, key, false, false));
}

// The lookup comes first, so the count drawn when the box was made is kept. A known box is
// returned even when IsClear is set, which the caller has to test. With 2 and 5 a new box holds 2,
// 3 or 4.
Shared<UserSpawnItem> UserWorld::GetItem(const std::string& mapID, int64_t key, const std::string& itemID, Vec2 pos,
                                         int stackMin, int stackMax) {
  if (const auto known = FindAt(Items, mapID, key)) return known;
  const auto item = DropItemBoxData::Create(itemID);
  if (!item) return {};
  return Items.emplace_back(
      UserSpawnItem::Create(mapID, key, item->SetCount(Rng::Int(stackMin, stackMax)), pos, false));
}

// Appends without checking whether the key is taken. IsDrop then makes CleanUpItem spare the box
// and ClearItem remove it outright.
Shared<UserSpawnItem> UserWorld::DropItem(const std::string& mapID, int64_t key, bool lost,
                                          Shared<DropItemBoxData> item, Vec2 pos) {
  const auto box = Items.emplace_back(UserSpawnItem::Create(mapID, key, std::move(item), pos, false));
  box->IsDrop = true;
  box->IsLost = lost;
  return box;
}

std::vector<Shared<UserSpawnItem>> UserWorld::GetDropItems(const std::string& mapID) const {
  return Records::Where(Items, [&](const UserSpawnItem& box) { return box.IsDrop && box.MapID == mapID; });
}

// A placed box must leave its flagged record behind, or GetItem would make the box again. The
// pointer is taken by value, so it stays valid while std::erase moves the list's elements.
void UserWorld::ClearItem(Shared<UserSpawnItem> record) {
  if (record->IsDrop) {
    std::erase(Items, record);
  } else {
    record->IsClear = true;
  }
}

Shared<UserDoor> UserWorld::GetDoor(const std::string& mapID, int64_t key) const { return FindAt(Doors, mapID, key); }

void UserWorld::OpenDoor(const std::string& mapID, int64_t key) {
  if (!IsOpenDoor(mapID, key)) Doors.push_back(UserDoor::Create(mapID, key));
}

// The type is drawn when the record is made, and stays until UpdateWeather draws again or
// AllClearWeather empties the list.
Shared<UserWeather> UserWorld::GetWeather(const std::string& weatherID) {
  if (weatherID.empty()) return {};
  if (const auto known = Records::Find(Weathers, &UserWeather::ID, weatherID)) return known;
  const auto weather = Weathers.emplace_back(MakeShared<UserWeather>());
  weather->ID = weatherID;
  weather->Update();
  return weather;
}

void UserWorld::UpdateWeather(const std::string& weatherID) {
  if (const auto weather = GetWeather(weatherID)) weather->Update();
}

std::vector<Shared<UserPin>> UserWorld::GetPins(const std::string& mapID, bool sort) const {
  auto pins = Records::Where(Pins, [&](const UserPin& pin) { return pin.MapID == mapID; });
  if (sort) Records::SortBy(pins, &UserPin::Index);
  return pins;
}

bool UserWorld::AddPin(const std::string& mapID, Vec2 pos) {
  if (std::ssize(GetPins(mapID, false)) >= MaxPins) return false;
  // Deleting a pin leaves the others' indexes alone, so gaps occur: with 0 and 2 taken, the new
  // pin gets 1. The limit tested above leaves an index below MaxPins free, where the loop ends.
  int index = 0;
  while (GetPin(mapID, index)) ++index;
  Pins.push_back(UserPin::Create(mapID, pos, index));
  return true;
}

Shared<UserPin> UserWorld::GetPin(const std::string& mapID, int index) const {
  return Records::First(Pins, [&](const UserPin& pin) { return pin.Index == index && pin.MapID == mapID; });
}

// GetPin gives null for an unknown index, which equals no pin in the list, so nothing is erased
// and the result is false.
bool UserWorld::DelPin(const std::string& mapID, int index) { return std::erase(Pins, GetPin(mapID, index)) > 0; }
