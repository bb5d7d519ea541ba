#pragma once

#include "combat/markers/TargetMark.h"

class Ellipse;
class Tween;

// The ring that closes round the feet of the leader's target, and opens again as it fades.
class TargetGround : public TargetMark {
 public:
  static void Describe(Schema<TargetGround>& schema);
  static Ref<TargetGround> Create();

  void Set(Ref<BaseObject> target, float extra);
  // The half-width beyond Radius.
  float Add() const { return add; }
  void SetAdd(float value);
  void Spawn(Ref<BaseObject> target, float duration) override;
  void Despawn(float duration) override;

  Ref<Ellipse> MyEllipse;
  float RadiusSize = 1;
  float Radius = 1;
  float EllipseHeightRate = 0.40666667f;

 private:
  float OpenAdd() const { return Math::Clamp(Radius * 0.5f, 0.5f, 3); }
  Tween Animate(float toAdd, float fromAlpha, float toAlpha, float duration);

  float add = 0;
};
