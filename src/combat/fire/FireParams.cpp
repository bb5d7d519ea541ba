#include "combat/fire/FireParams.h"

#include "combat/BaseChar.h"

FireParams FireParams::Create(Ref<BaseChar> c, Vec3 pos, Vec3 dir, int damage, float control, float aimPenalty,
                              Shared<const WeaponInfo> weaponData, Shared<const FireInfo> fireData,
                              Ref<BaseObject> target, float height, std::string bulletID, eTracerType tracerType,
                              bool fixDir) {
  FireParams p;
  p.Owner = c;
  p.Camp = c ? c->Camp() : eMonsterCamp::None;
  p.Pos = pos;
  p.Dir = dir;
  p.Damage = damage;
  p.Control = control;
  p.AimPenalty = aimPenalty;
  p.WeaponData = std::move(weaponData);
  p.FireData = std::move(fireData);
  p.Target = target;
  p.Height = height;
  p.BulletID = std::move(bulletID);
  p.TracerType = tracerType;
  p.FixDir = fixDir;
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
