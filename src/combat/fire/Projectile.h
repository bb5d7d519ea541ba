#pragma once

#include "combat/BaseChar.h"
#include "combat/fire/FireParams.h"

class BulletTracer;
class ObjectCollider;
class Shadow;
class SortingGroup;
class TriggerShape;
struct ItemInfo;
struct ProjectileInfo;

// One shot on its way: a bullet, a grenade, a rocket, a falling shell, a melee swing or a patch on the ground. It
// moves in the physics step, may fire children, and goes back to the pool when its flight or its piercing is used up.
//
// Hit and EndMove remove it, and whoever called them may still be reading: its rows, owner and numbers stay as they
// were until it is taken from the pool again. Test IsValid before acting on one.
class Projectile : public BaseObject {
 public:
  // The projectile that a trigger belongs to; empty for anything else, and for one that is spent.
  static Ref<Projectile> Of(Ref<TriggerShape> trigger);
  static void SetArea(const Rect2& bgRect) { Area = bgRect.Grown(1); }

  using BaseObject::Init;
  // It removes itself when it lacks an owner, a fire row or a projectile row.
  virtual void Init(const FireParams& p);
  Ref<Projectile> SetHeight(float height);
  virtual void Play(bool sorting);
  // The explosion, the last children and the end effect; then it is removed.
  virtual void EndMove();
  void Remove() override;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;

  // From the damage handler of what it has hurt: knock-back, hit effects, and one step of piercing.
  virtual void Hit(Ref<BaseObject> target);
  // Against a wall or the like, which stops it whatever its piercing.
  virtual void Hit(Ref<ObjectCollider> collider);
  // An explosive one goes off against this character, unless that would hurt nobody.
  void ExplodeOn(Ref<BaseChar> touched);
  void Knockback(Ref<BaseObject> target);
  virtual Vec3 GetKnockbackDir(Ref<BaseObject> target) const;
  // The target may be missing.
  void OnHitEffect(Ref<BaseObject> target, int order, bool isDie, bool useBlood);
  // It spares what it has damaged: for good, or for a second when its row pierces.
  void AddDamaged(Ref<BaseObject> obj);
  virtual bool IsDamaged(Ref<BaseObject> obj) const;
  // Less in the outer ring of an explosion.
  int GetDamage(Vec3 targetPos) const;

  // The owner's stat; nothing once the owner is gone.
  template <class T>
  T GetValue(eOptionType optionType, IgnoreValues ignoreValues = {}) const {
    return Owner ? Owner->GetValue<T>(optionType, ignoreValues) : T{};
  }

  virtual Vec3 GroundPos() const { return GetNode().Position() - Vec3(0, GroundHeight, 0); }
  // How far it may fly. A shaky aim makes this differ at every reading.
  float Distance() const;
  float MovePower() const { return Speed + Accel; }
  int SortingOrder() const;

  // From its row.
  int Piercing() const;
  bool IsExplosion() const;
  bool IsFireProjectile() const;
  bool IsExFireProjectile() const;
  bool IsEndFireProjectile() const;
  float ExploRange() const;
  eProjectileMoveType MoveType() const;
  eProjectileType ProjectileType() const;
  bool IsMelee() const { return ProjectileType() == eProjectileType::Melee; }
  bool IsGround() const { return ProjectileType() == eProjectileType::Ground; }
  bool IsGrenade() const { return false; }  // no rule treats a grenade's hit apart from another's

  // The point at `t` of a throw from a to b. It arcs by `p` when it goes sideways, and not at all up or down the
  // screen.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t, float p);

  inline static PerRun<Rect2> Area;

  Shared<const WeaponInfo> WeaponData;
  Shared<const FireInfo> FireData;
  Shared<const ProjectileInfo> ProjectileData;
  Ref<BaseChar> Owner;  // It may have gone back to the pool, so go by Camp for the side that the shot is on.
  eMonsterCamp Camp{};
  LifeRef<BaseObject> Target;
  Shared<const ItemInfo> BulletData;
  int Damage = 0;
  int DotDmg = 0;  // A tick of the debuff that it carries.
  Vec3 Dir;
  float Control = 0;
  float AimPenalty = 0;
  float Speed = 10;
  int PiercingRemain = 0;
  float HeadShotDamage = 0;
  float GroundHeight = 0;
  bool SparesTheSquad = false;  // as its FireParams say

 protected:
  virtual void ResetData();
  virtual void InitData();
  virtual void InitMove();
  virtual void UpdateMove(float /*updateTime*/, float /*duration*/) {}
  virtual void RemoveObj();
  void UpdateLook();
  // False when its row has no spin.
  bool UpdatRotate();

  Vec3 From;
  Vec3 GroundDir, GroundFrom, GroundTo;
  float Accel = 0;  // The speed gained so far.
  float CurDistance = 0;
  bool FixDir = false;
  Ref<Shadow> MyShadow;
  FireParams Params;

 private:
  // A row of zeros when it has none.
  const ProjectileInfo& Row() const;
  void LoadResource();
  void InitSG();
  void UpdateTracer();
  void UpdateSorting(bool sorting);
  void UpdateAccel(float updateTime);
  bool CheckDistance() const;
  void FireChildren(Shared<FireProjectileData> data);
  Routine _Move();
  Routine _Melee();
  Routine _UpdateFire();
  // The children of `data` from where it is, once `fireTime` has passed.
  Routine _Fire(float fireTime, Shared<FireProjectileData> data);
  Routine _ForgetDamaged(LifeRef<BaseObject> obj);
  // True when it hurt anyone.
  bool DamageAround(Ref<BaseChar> touched);
  void PlayExplosionEff();
  void OnEndEffect(int order);

  Shared<FireProjectileData> AddFireData, ExAddFireData, EndAddFireData;
  int AddOrder = 0;
  float AddRange = 0;  // Hundredths of a unit.
  Ref<SceneNode> Resource;
  Ref<TriggerShape> ResourceCol;
  LifeRef<BulletTracer> Tracer;
  eTracerType TracerType{};
  std::vector<LifeRef<BaseObject>> DamagedOjbs;
  Ref<SortingGroup> SG;
  std::vector<Ref<SortingGroup>> ChildSGList;  // The look's own groups on the Object layer.
};
