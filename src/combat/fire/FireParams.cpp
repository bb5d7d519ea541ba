/*
 * Fills in a shot's side from its owner when none is given, and builds the fire groups that a
 * projectile carries together with a copy of its own parameters.
 */
#include "combat/fire/FireParams.h"

#include "combat/BaseChar.h"

FireParams FireParams::Create(FireParams p) {
  if (p.Camp == eMonsterCamp::None && p.Owner) p.Camp = p.Owner->Camp();
  return p;
}

FireParams& FireParams::SetDropDir(Vec3 dir) {
  DropDir = dir;
  return *this;
}

FireParams& FireParams::SetSpawnData(eSpawnEffectType type) {
  SpawnEffectType = type;
  return *this;
}

Shared<FireProjectileData> FireProjectileData::Create(std::string_view fireID, FireParams parentData) {
  const auto data = MakeShared<FireProjectileData>();
  data->Set(fireID);
  data->ParentData = std::move(parentData);
  return data;
}
