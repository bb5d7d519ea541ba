#pragma once

#include "combat/fire/FireData.h"

class BaseChar;
class BaseObject;

// Everything that one fire row needs to become a projectile, or a summoned monster.
struct FireParams {
  // Named fields in: `Create({.Owner = c, .Pos = muzzle, .Dir = aim, .Damage = 10, ...})`. Without a camp, the shot is
  // on its owner's side.
  static FireParams Create(FireParams p);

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
  bool SparesTheSquad = false;  // Fired by a monster out of the player's view: it hurts no one of the squad.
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
