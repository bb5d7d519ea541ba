/*
 * Declares a mark that fades and scales one sprite, with Spawn and Despawn sharing a private
 * tween.
 */
#pragma once

#include "combat/markers/TargetMark.h"

class SpriteView;
class Tween;

// The cross-hair on the target of a called strike.
class TargetLockOn : public TargetMark {
 public:
  static void Describe(Schema<TargetLockOn>& schema);
  static Ref<TargetLockOn> Create();

  float Alpha() const;
  void SetAlpha(float alpha);
  void Set(Ref<BaseObject> target);
  void Spawn(Ref<BaseObject> target, float duration) override;
  void Despawn(float duration) override;

  // Alpha and SetAlpha use it unchecked, so it must be set before Spawn.
  Ref<SpriteView> Sprite;

 private:
  Tween Animate(float toScale, float toAlpha, float duration);
};
