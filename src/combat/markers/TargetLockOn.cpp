/*
 * Shows a sprite over a target and animates its scale and alpha together. Spawn shrinks it from
 * double size while it fades in; Despawn grows it back while it fades out, and then removes it.
 */
#include "combat/markers/TargetLockOn.h"

#include "combat/ObjectManager.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteView.h"
#include "foundation/BaseObject.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(TargetLockOn);

namespace {

constexpr float kOpenScale = 2;

}  // namespace

void TargetLockOn::Describe(Schema<TargetLockOn>& schema) {
  schema.Inherit<TargetMark>();
  FIELDS(Sprite);
}

Ref<TargetLockOn> TargetLockOn::Create() { return ObjectPool::Spawn<TargetLockOn>(ObjectManager::Node()); }

float TargetLockOn::Alpha() const { return Sprite->Color.a; }

void TargetLockOn::SetAlpha(float alpha) { Sprite->Color.a = alpha; }

void TargetLockOn::Set(Ref<BaseObject> target) {
  if (target) {
    GetNode().SetLocalScale(Vec3(target->Scale()));
    Offset = target->LocalCenter;
  }
  // This comes after Offset is set, because SetFollow places the mark at once and uses it.
  SetFollow(target ? target->NodeRef() : nullptr);
}

void TargetLockOn::Spawn(Ref<BaseObject> target, float duration) {
  Set(target);
  // Scale and alpha must be set before Animate, which takes its starting values from them.
  GetNode().SetLocalScale(Vec3(kOpenScale));
  SetAlpha(0);
  Animate(1, 1, duration);
}

void TargetLockOn::Despawn(float duration) { Animate(kOpenScale, 0, duration).Then({this, &TargetLockOn::Remove}); }

Tween TargetLockOn::Animate(float toScale, float toAlpha, float duration) {
  Tween::KillAllOf(this);
  // Starting from the present values lets a Despawn that interrupts a Spawn go on without a jump.
  return Tween::Start(this, duration, [=, this, fromScale = GetNode().LocalScale().x, fromAlpha = Alpha()](float t) {
    GetNode().SetLocalScale(Vec3(Math::Blend(fromScale, toScale, t)));
    SetAlpha(Math::Blend(fromAlpha, toAlpha, t));
  });
}
