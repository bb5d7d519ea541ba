#include "world/SpawnManager.h"

#include "combat/CharManager.h"

Ref<BaseChar> SpawnManager::SpawnRealtimeMob(const std::string&, int, Vec3, bool, eSpawnEffectType) {
  NotBuilt();
  return {};
}

void SpawnManager::DespawnMob(Ref<BaseChar> c, float delay) { CharManager::DeleteChar(c, delay); }

Ref<BaseChar> SpawnManager::SpawnMob(const std::string&, int, Vec3, bool, eSpawnEffectType) {
  NotBuilt();
  return {};
}
