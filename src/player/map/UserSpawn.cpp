/*
 * Makes and updates the saved records of what a map holds: mobs, gathering objects, dropped items,
 * doors, pins, weather and fog. Spawn records are told apart by map id and key, which MakeAt sets
 * before a Create fills in the rest. Positions are kept as text, written by SetPos and parsed
 * again by GetPos.
 */
#include "player/map/UserSpawn.h"

#include "data/gathering/GatheringObjInfo.h"
#include "data/maps/WeatherInfo.h"
#include "foundation/Extension.Parse.h"
#include "foundation/Extension.Text.h"
#include "player/map/DropItemBoxData.h"

namespace {

template <class Spawn>
Shared<Spawn> MakeAt(const std::string& mapID, int64_t key) {
  const auto spawn = MakeShared<Spawn>();
  spawn->MapID = mapID;
  spawn->Key = key;
  return spawn;
}

}  // namespace

void SavedPos::SetPos(Vec2 pos) { Pos = Extension::ToData(pos); }

// Rounds to two decimals: 1.236 becomes 123.6, then 124, and is written as 1.24.
void SavedPos::SetPos(Vec3 pos) {
  // Adding 0 turns a rounded -0 into 0.
  const auto part = [](float value) { return FormatValue(Math::Round(value * 100) / 100 + 0.0f, "F2"); };
  Pos = Format("({0}, {1}, {2})", part(pos.x), part(pos.y), part(pos.z));
}

Vec2 SavedPos::GetPos() const {
  try {
    return Extension::ToVector2(Pos);
  } catch (const Extension::ConversionError&) {
    // Bad text costs only the position: the caller gets a default Vec2 and cannot tell it from a
    // saved one.
    Log::Warning("The save holds a malformed position: {0}", Pos);
    return {};
  }
}

void UserSpawn::Describe(Schema<UserSpawn>& schema) { FIELDS(MapID, Key); }

Shared<UserSpawn> UserSpawn::Create(const Shared<UserSpawnMob>& mob) { return MakeAt<UserSpawn>(mob->MapID, mob->Key); }

bool UserSpawn::IsEquals(const Shared<UserSpawnMob>& mob) const { return IsAt(mob->MapID, mob->Key); }

void UserSpawnMob::Describe(Schema<UserSpawnMob>& schema) {
  schema.Inherit<UserSpawn>();
  FIELDS(Index1, Index2, MobID, HP, Reward, Pos, SpawnDay, IsNight, MobSpawnType);
}

Shared<UserSpawnMob> UserSpawnMob::Create(const std::string& mapID, int64_t key, int index1, int index2,
                                          const std::string& mobID, int hp, Vec2 pos, int spawnDay,
                                          eMobSpawnType mobSpawnType) {
  const auto mob = MakeAt<UserSpawnMob>(mapID, key);
  mob->Index1 = index1;
  mob->Index2 = index2;
  mob->MobID = mobID;
  mob->HP = hp;
  mob->SetPos(Vec3(pos, 0));
  mob->SpawnDay = spawnDay;
  mob->MobSpawnType = mobSpawnType;
  // New is not among the saved fields, so a save does not carry it, while Reward is kept.
  mob->Reward = mob->New = true;
  return mob;
}

// With SpawnDay 3, on day 3 only a dead Realtime mob can reset. On day 4 Respawn and Realtime mobs
// can, dead or alive, but a Once mob only while it lives, so a killed one is not brought back. A
// broken mob never resets.
bool UserSpawnMob::IsPossibleReset(int day) const {
  if (IsBroken()) return false;
  const bool isOld = SpawnDay < day;
  switch (MobSpawnType) {
    case eMobSpawnType::Respawn:
      return isOld;
    case eMobSpawnType::Once:
      return isOld && IsLive();
    case eMobSpawnType::Realtime:
      return isOld || IsDead();
  }
  return false;
}

void UserSpawnGatheringObj::Describe(Schema<UserSpawnGatheringObj>& schema) {
  schema.Inherit<UserSpawn>();
  FIELDS(Items, Open, Clear);
}

Shared<UserSpawnGatheringObj> UserSpawnGatheringObj::Create(const std::string& mapID, int64_t key, bool open,
                                                            bool clear) {
  const auto object = MakeAt<UserSpawnGatheringObj>(mapID, key);
  object->Open = open;
  object->Clear = clear;
  return object;
}

bool UserSpawnGatheringObj::OpenFirst(const std::string& goID) {
  // The saved flag lets the contents be drawn only once: a later call leaves what remains in
  // Items, and an object created open gets none here.
  if (Open) return false;
  Open = true;
  Items.clear();
  for (RewardItemData& item : GATHERING_OBJ_INFO::GetItems(goID))
    Items.push_back(MakeShared<RewardItemData>(std::move(item)));
  return true;
}

void UserSpawnItem::Describe(Schema<UserSpawnItem>& schema) {
  schema.Inherit<UserSpawn>();
  FIELDS(Item, Pos, IsClear, IsDrop, IsLost);
}

// A fresh record starts with a box of its own; Create replaces it with whatever it is given, even
// an empty pointer.
UserSpawnItem::UserSpawnItem() : Item(MakeShared<DropItemBoxData>()) {}

Shared<UserSpawnItem> UserSpawnItem::Create(const std::string& mapID, int64_t key, Shared<DropItemBoxData> item,
                                            Vec2 pos, bool clear) {
  const auto box = MakeAt<UserSpawnItem>(mapID, key);
  box->Item = std::move(item);
  box->SetPos(pos);
  box->IsClear = clear;
  return box;
}

Shared<UserDoor> UserDoor::Create(const std::string& mapID, int64_t key) { return MakeAt<UserDoor>(mapID, key); }

void UserWeather::Describe(Schema<UserWeather>& schema) { FIELDS(ID, Type); }

void UserWeather::Update() { Type = WEATHER_INFO::Rand(ID); }

void UserPin::Describe(Schema<UserPin>& schema) { FIELDS(MapID, Pos, Index); }

Shared<UserPin> UserPin::Create(const std::string& mapID, Vec2 pos, int index) {
  const auto pin = MakeShared<UserPin>();
  pin->MapID = mapID;
  pin->SetPos(pos);
  pin->Index = index;
  return pin;
}

// Index 0 and any other value but 1 and 2 share the last colour.
Rgba UserPin::GetColor() const { return Rgba::FromHex(Index == 2 ? 0xB2EC99 : Index == 1 ? 0x8BC2EB : 0xFFF36B); }

void UserFog::Describe(Schema<UserFog>& schema) { FIELDS(MapID, Data, W, H); }
