#pragma once

#include "combat/markers/TargetMark.h"

class BaseObject;
class SpriteView;

// The cross-hair on the target of a called strike.
class TargetLockOn : public TargetMark {
 public:
  static void Describe(Schema<TargetLockOn>& schema);
  static Ref<TargetLockOn> Create();

  float Alpha() const;
  void SetAlpha(float alpha);
  void Set(Ref<BaseObject> target);
  void Spawn(Ref<BaseObject> target, float duration);
  void Despawn(float duration);

  Ref<SpriteView> Sprite;
};
