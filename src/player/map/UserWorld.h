#pragma once

#include "player/map/UserSpawn.h"

class MapData;

// The world as the player left it: where the squad stands, the day, and what lives and lies on each visited map. The
// Get functions make a missing record, unless the id of the monster, object, item or climate is empty.
class UserWorld {
 public:
  static constexpr int MaxPins = 3;  // on one map

  static void Describe(Schema<UserWorld>& schema);

  void Init();
  void CleanUp(const MapData& data);
  // Resets the monsters that are due, on every map.
  void CleanUpMob(const std::string& mapID = {});
  // Forgets the placed items that the map no longer has.
  void CleanUpItem(const MapData& data);

  void SetMap(const std::string& zoneID, Vec3 pos);
  void SetBasecamp();
  void SetStarting();

  Shared<UserSpawnMob> GetMob(const std::string& mapID, int64_t key, int index1, int index2, const std::string& mobID,
                              Vec2 pos, bool respawn);
  Shared<UserSpawnMob> AddRealtimeMob(const std::string& mapID, const std::string& mobID, Vec2 pos);
  std::vector<Shared<UserSpawnMob>> GetRealtimeMobs(const std::string& mapID) const;
  // Those still alive.
  std::vector<Shared<UserSpawnMob>> GetNightSpawnMobs(const std::string& mapID) const;

  void AddSpawnHunter(const std::string& mapID);
  bool HasSpawnedHunter(const std::string& mapID) const;
  int GetSpawnedHunterCount() const { return static_cast<int>(SpawnedHunterZones.size()); }
  void ResetSpawnedHunter();

  Shared<UserSpawnGatheringObj> GetGatheringObj(const std::string& mapID, int64_t key, const std::string& goID);

  // A new one holds from `stackMin` up to, but not including, `stackMax`. None is made of an item without a row.
  Shared<UserSpawnItem> GetItem(const std::string& mapID, int64_t key, const std::string& itemID, Vec2 pos,
                                int stackMin, int stackMax);
  Shared<UserSpawnItem> DropItem(const std::string& mapID, int64_t key, bool lost, Shared<DropItemBoxData> item,
                                 Vec2 pos);
  std::vector<Shared<UserSpawnItem>> GetDropItems(const std::string& mapID) const;
  // It has been picked up.
  void ClearItem(Shared<UserSpawnItem> record);

  Shared<UserDoor> GetDoor(const std::string& mapID, int64_t key) const;
  bool IsOpenDoor(const std::string& mapID, int64_t key) const { return static_cast<bool>(GetDoor(mapID, key)); }
  void OpenDoor(const std::string& mapID, int64_t key);

  Shared<UserWeather> GetWeather(const std::string& weatherID);
  void UpdateWeather(const std::string& weatherID);
  void AllClearWeather() { Weathers.clear(); }

  std::vector<Shared<UserPin>> GetPins(const std::string& mapID, bool sort) const;
  // Takes the lowest free index; false when there is none.
  bool AddPin(const std::string& mapID, Vec2 pos);
  Shared<UserPin> GetPin(const std::string& mapID, int index) const;
  bool DelPin(const std::string& mapID, int index);

  std::string LastMapID;
  std::string LastZoneID;  // the id of the map that the squad is in
  Vec3 LastPos{};
  int Day = 0;
  bool EnableHunter = false;
  std::vector<std::string> ActivatedZone;  // every map reached
  std::vector<Shared<UserSpawnMob>> Mobs;
  std::vector<Shared<UserSpawnGatheringObj>> GatheringObjs;
  std::vector<Shared<UserSpawnItem>> Items;
  std::vector<Shared<UserDoor>> Doors;
  std::vector<Shared<UserWeather>> Weathers;
  std::vector<Shared<UserPin>> Pins;
  std::vector<std::string> SpawnedHunterZones;
};
