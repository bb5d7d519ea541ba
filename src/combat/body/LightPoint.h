#pragma once

#include "foundation/SimpleObj.h"

class BaseChar;

// The cone of a weapon light. It lives outside the character, whose tint and sorting it must not share, and follows
// the weapon's light bone.
class LightPoint : public SimpleObj {
 public:
  // Empty when the weapon in hand has no place for one.
  static Ref<LightPoint> Create(Ref<BaseChar> owner);

  void SetSize(float size) { Size = size; }
  void Remove() override;

  void AfterFrame() override;

  Ref<SceneNode> Owner;  // The bone's follower.
  float Size = 4;
};
