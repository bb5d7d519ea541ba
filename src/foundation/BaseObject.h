#pragma once

#include "foundation/SimpleObj.h"

class Projectile;
enum class eHitType;

// Base of every pooled world object: characters, projectiles, effects, doors, buildings, drops. A subclass calls
// Init from its own set-up each time it comes out of the pool.
class BaseObject : public SimplePoolObj {
 public:
  bool IsValid() const { return !Removed && !Removing; }
  Vec3 Center() const { return GetNode().Position() + LocalCenter; }
  Vec3 Top() const { return GetNode().Position() + LocalTop; }

  virtual bool IsPC() const { return false; }
  // Where the interaction button sits, from the object's position.
  virtual Vec3 InteractionUIOffset() const { return {}; }
  virtual float Scale() const { return 1; }
  virtual float Radius() const { return 0.5f; }
  virtual float Height() const { return 1; }
  virtual float ShadowScale() const { return 1; }
  virtual Box3 Bounds() const;
  virtual bool IsTargetable() const { return false; }
  virtual bool IsLive() const { return true; }
  virtual bool UseBlood() const { return false; }

  void OnAwake() override;
  void Remove() override;
  void DelayRemove(float delay) override;
  virtual void Init();
  // True when this changed anything.
  virtual bool SetActive(bool active);
  virtual void SetParent(Ref<SceneNode> parent) { GetNode().SetParent(parent); }
  virtual void SetPos(Vec3 pos) { GetNode().SetPosition(ToVec3(pos)); }
  virtual void SetLocalPos(Vec3 pos) { GetNode().SetLocalPosition(ToVec3(pos)); }
  virtual void SetRot(float rot) { GetNode().SetLocalAngle(rot); }
  virtual void SetScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }
  // From z, which mirroring never negates.
  virtual float GetScale() const { return GetNode().LocalScale().z; }
  virtual void SetFlip(bool /*flip*/) {}

  // True when the damage was taken. The attacker and the projectile may be missing.
  virtual bool OnDamage(Ref<BaseObject> /*attacker*/, Ref<Projectile> /*p*/, int /*damage*/, eHitType /*hitType*/) {
    return false;
  }
  // On the attacker, when it has damaged something.
  virtual void OnHited(Ref<BaseObject> /*hited*/) {}
  // When it becomes, or ceases to be, the leader's target.
  virtual void OnTarget() {}
  virtual void OffTarget() {}

  bool Removed = false;
  bool Removing = false;
  bool IsActive = true;  // As last asked for through SetActive.
  Vec3 LocalCenter;
  Vec3 LocalTop;
  Rect2 Rect;  // The footprint, from the object's position.
};
