#pragma once

#include "combat/fire/ShotTags.h"
#include "foundation/BaseObject.h"

class BaseChar;
class BoxTrigger;

// One of a character's three hit boxes. It works out what a projectile does to that part of the body, and hands the
// damage to the character.
class BulletCollider : public Component {
 public:
  using DamageCallback = Callback<Ref<Projectile>, int, eHitType>;

  // `pos` is local to `parent`, a bone's node.
  static Ref<BulletCollider> Create(Ref<SceneNode> parent, Vec3 pos, Vec2 size);
  void Init(DamageCallback eventDamage, eHitType hitType, Ref<BaseChar> owner);
  void Remove();

  bool Valid() const { return static_cast<bool>(Owner); }
  // True when the projectile has hurt the owner.
  bool OnEnter(Ref<Projectile> p);

  static constexpr auto ContactTags = kShotTags;
  void WhenTouched(Ref<TriggerShape> other) override;

  Signal<Ref<Projectile>, int, eHitType> EventDamage;
  Ref<BoxTrigger> Col;
  eHitType HitType{};
  Ref<BaseChar> Owner;

 private:
  bool IsBehindShield(const Projectile& p) const;
};
