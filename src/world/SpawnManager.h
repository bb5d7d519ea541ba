#pragma once

#include "combat/fire/FireData.h"
#include "foundation/Singleton.h"

class BaseChar;

// Brings monsters into the zone, and takes them out.
class SpawnManager : public Singleton<SpawnManager> {
 public:
  // One that appears during play, and is saved with the map. Empty when it cannot be made.
  static Ref<BaseChar> SpawnRealtimeMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate,
                                        eSpawnEffectType spawnEffectType);
  static void DespawnMob(Ref<BaseChar> c, float delay);
};
