/*
 * Draws a ring as an ellipse whose half-width is Radius plus an extra that a tween drives. Spawn
 * closes the extra to 0 while the ring fades in; Despawn widens it again, fades out and then
 * removes the mark.
 */
#include "combat/markers/TargetGround.h"

#include "combat/ObjectManager.h"
#include "combat/body/Shadow.h"
#include "combat/markers/Outlines.h"
#include "engine/anim/Tween.h"
#include "foundation/BaseObject.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(TargetGround);

void TargetGround::Describe(Schema<TargetGround>& schema) {
  schema.Inherit<TargetMark>();
  FIELDS(MyEllipse, RadiusSize, EllipseHeightRate);
}

Ref<TargetGround> TargetGround::Create() { return ObjectPool::Spawn<TargetGround>(ObjectManager::Node()); }

void TargetGround::Set(Ref<BaseObject> target, float extra) {
  SetFollow(target ? target->NodeRef() : nullptr);
  if (!target) return;
  constexpr float kGapToShadow = 0.22f;
  // The gap is added after the scaling, so it stays 0.22 for a target of any size.
  Radius = Shadow::Diameter * target->Radius() * target->ShadowScale() * RadiusSize * 0.5f + kGapToShadow;
  SetAdd(extra);
}

void TargetGround::SetAdd(float value) {
  if (value == add) return;
  add = value;
  // With Radius 1 and an extra of 0.5, the half-axes are 1.5 and about 0.61.
  MyEllipse->Set(Radius + add, (Radius + add) * EllipseHeightRate, {}, 0, 50);
}

void TargetGround::Spawn(Ref<BaseObject> target, float duration) {
  Set(target, OpenAdd());
  Animate(0, 0, 1, duration);
}

void TargetGround::Despawn(float duration) { Animate(OpenAdd(), 1, 0, duration).Then({this, &TargetGround::Remove}); }

Tween TargetGround::Animate(float toAdd, float fromAlpha, float toAlpha, float duration) {
  // One tween at a time may drive the ring. The width goes on from the present `add`, while the
  // alpha restarts at `fromAlpha`.
  Tween::KillAllOf(this);
  MyEllipse->SetAlpha(fromAlpha);
  return Tween::Start(this, duration, [=, this, fromAdd = add](float t) {
    SetAdd(Math::Blend(fromAdd, toAdd, t));
    MyEllipse->SetAlpha(Math::Blend(fromAlpha, toAlpha, t));
  });
}
