#pragma once

#include "data/Enums.h"
#include "data/items/RewardItemData.h"
#include "engine/Core.h"
#include "foundation/GameType.h"

class DropItemBoxData;
class UserSpawnMob;

// What the save remembers of the things on a map.

// A place, saved as the text "(x, y)" with two decimals, or for a monster "(x, y, z)" with two decimals each.
struct SavedPos {
  void SetPos(Vec2 pos);
  void SetPos(Vec3 pos);
  // Reads either text; (0, 0) for a malformed one.
  Vec2 GetPos() const;

  std::string Pos;
};

// The key is that of the map's spawn record, or the time at which the thing came about. The latter can repeat.
class UserSpawn {
 public:
  static void Describe(Schema<UserSpawn>& schema);
  static Shared<UserSpawn> Create(const Shared<UserSpawnMob>& mob);

  bool IsEquals(const Shared<UserSpawnMob>& mob) const;
  bool IsAt(std::string_view mapID, int64_t key) const { return Key == key && MapID == mapID; }

  std::string MapID;
  int64_t Key = 0;
};

// One monster. To reset it is to drop its record, so that the next visit places a new one.
class UserSpawnMob : public UserSpawn, public SavedPos {
 public:
  // Respawn: new every day. Once: new every day until it is killed. Realtime: not placed by the map; gone by morning.
  enum class eMobSpawnType { Respawn, Once, Realtime };

  static void Describe(Schema<UserSpawnMob>& schema);
  static Shared<UserSpawnMob> Create(const std::string& mapID, int64_t key, int index1, int index2,
                                     const std::string& mobID, int hp, Vec2 pos, int spawnDay,
                                     eMobSpawnType mobSpawnType);

  bool IsPossibleReset(int day) const;
  bool IsLive() const { return HP > 0; }
  bool IsDead() const { return HP <= 0; }
  // A wreck, which stays for good.
  bool IsBroken() const { return HP == GameType::BrokenHP; }
  bool IsRealtime() const { return MobSpawnType == eMobSpawnType::Realtime; }
  void OnDie() { HP = 0; }

  int Index1 = 0;  // which kind of the spawn record
  int Index2 = 0;  // which one of that kind
  std::string MobID;
  int HP = 0;
  bool Reward = false;  // killing it still pays
  int SpawnDay = 0;
  bool IsNight = false;  // the night brought it
  eMobSpawnType MobSpawnType{};

  bool New = false;  // not placed yet; never true of a loaded record
};

// A crate, a bush or a wreck that can be searched.
class UserSpawnGatheringObj : public UserSpawn {
 public:
  static void Describe(Schema<UserSpawnGatheringObj>& schema);
  static Shared<UserSpawnGatheringObj> Create(const std::string& mapID, int64_t key, bool open, bool clear);

  // Draws its contents; false when that has been done before.
  bool OpenFirst(const std::string& goID);

  // Shared with the rows of the loot list, which take from them in place.
  std::vector<Shared<RewardItemData>> Items;
  bool Open = false;
  bool Clear = false;
};

// A box on the ground.
class UserSpawnItem : public UserSpawn, public SavedPos {
 public:
  static void Describe(Schema<UserSpawnItem>& schema);
  static Shared<UserSpawnItem> Create(const std::string& mapID, int64_t key, Shared<DropItemBoxData> item, Vec2 pos,
                                      bool clear);
  UserSpawnItem();

  Shared<DropItemBoxData> Item;
  bool IsClear = false;  // placed by the map, and picked up
  bool IsDrop = false;   // dropped during play
  bool IsLost = false;   // the squad's own, lost; the minimap marks it
};

// Only a door that has been opened has a record.
class UserDoor : public UserSpawn {
 public:
  static Shared<UserDoor> Create(const std::string& mapID, int64_t key);

  bool IsOpen() const { return true; }
};

// Today's weather in one climate.
class UserWeather {
 public:
  static void Describe(Schema<UserWeather>& schema);

  // Draws it anew.
  void Update();

  std::string ID;
  eWeather Type{};
};

// A mark that the player has put on a map.
class UserPin : public SavedPos {
 public:
  static void Describe(Schema<UserPin>& schema);
  static Shared<UserPin> Create(const std::string& mapID, Vec2 pos, int index);

  Rgba GetColor() const;

  std::string MapID;
  int Index = 0;
};

// What has been explored of one map.
class UserFog {
 public:
  static void Describe(Schema<UserFog>& schema);
  explicit UserFog(std::string mapID = {}) : MapID(std::move(mapID)) {}

  // Whether there is data, made for a grid of that size.
  bool Valid(int w, int h) const { return !Data.empty() && W == w && H == h; }
  int Count() const { return W * H; }
  void SetSize(int w, int h) {
    W = w;
    H = h;
  }

  std::string MapID;
  std::string Data;  // as FogManager encodes it
  int W = 1, H = 1;
};
