#pragma once

#include "combat/fire/FireData.h"

class BaseChar;
class BaseObject;

// Everything that one fire row needs to become a projectile, or a summoned monster.
struct FireParams {
  static FireParams Create(Ref<BaseChar> c, Vec3 pos, Vec3 dir, int damage, float control, float aimPenalty,
                           Shared<const WeaponInfo> weaponData, Shared<const FireInfo> fireData, Ref<BaseObject> target,
                           float height = 0, std::string bulletID = {}, eTracerType tracerType = eTracerType::None,
                           bool fixDir = false);

  FireParams& SetDropDir(Vec3 dir);
  FireParams& SetSpawnData(eSpawnEffectType type);

  Ref<BaseChar> Owner;
  eMonsterCamp Camp{};  // The side that the shot is on: the owner's, unless that has since begun another life.
  Vec3 Pos;
  Vec3 Dir;
  int Damage = 0;
  float Control = 0;
  float AimPenalty = 0;
  Shared<const WeaponInfo> WeaponData;
  Shared<const FireInfo> FireData;
  Ref<BaseObject> Target;
  float Height = 0;  // Of the muzzle above the ground.
  std::string BulletID;
  eTracerType TracerType = eTracerType::None;
  bool FixDir = false;  // A dropped projectile falls along DropDir, with no spread.
  Vec3 DropDir;
  eSpawnEffectType SpawnEffectType = eSpawnEffectType::CharAnim;
};

// The fire groups that a projectile carries for the children it lets go.
class FireProjectileData : public FireCycle {
 public:
  static Shared<FireProjectileData> Create(std::string_view fireID, FireParams parentData);

  void Set(std::string_view fireID) { Load(fireID); }
  bool Valid() const { return !FireDic.empty(); }
  bool Fire(FireGroup& list) { return Next(list); }

  FireParams ParentData;
};
