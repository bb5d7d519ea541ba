#pragma once

#include "combat/fire/FireData.h"
#include "foundation/Singleton.h"

class BaseChar;
class EnemyChar;

// Brings monsters into the zone, and takes them out: the map's own, those let out of doors or summoned, the creatures
// that the night brings, and the hunter that comes once to each zone in a pod.
class SpawnManager : public Singleton<SpawnManager> {
 public:
  static void Describe(Schema<SpawnManager>& schema);

  // Empty when it cannot be made. Nothing is saved: the caller binds its record.
  static Ref<BaseChar> SpawnMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate,
                                eSpawnEffectType spawnEffectType);
  // One that appears during play, and is saved with the map. Empty when it cannot be made.
  static Ref<BaseChar> SpawnRealtimeMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate,
                                        eSpawnEffectType spawnEffectType);
  // After `delay` seconds; it cannot be called off.
  static void SpawnDelayMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate, float delay,
                            eSpawnEffectType spawnEffectType);
  static void DespawnMob(Ref<BaseChar> c, float delay);

  // At each map entry and each change between day and night.
  void UpdateNightSpawn();
  // The live night creatures saved for this map.
  static int GetNightSpawnCount();
  void UpdateHunterSpawn();

  int NightSpawnOrder = 1;

 private:
  Routine _PlaySpawn(Ref<EnemyChar> enemy, eSpawnEffectType effect);
  static Routine _SpawnDelayMob(std::string mobID, int level, Vec3 pos, bool isUpdate, float delay,
                                eSpawnEffectType spawnEffectType);
  Routine _StartNightSpawn(std::string spawnID, int max, float frequency);
  Routine _StartNightHunterSpawn(std::string hunterID, float delay);

  RoutineHandle NightSpawnRoutine;
  RoutineHandle HunterRoutine;
};
