#pragma once

#include "foundation/SimpleObj.h"

class Circle;

// The circle round the leader within which the squad finds its targets.
class TargetRange : public SimpleObj {
 public:
  static Ref<TargetRange> Create();

  void Set(float radius, Vec3 center);
  void SetColor(Rgba c);
  void SetWidth(float width);
  void SetFollow(Ref<SceneNode> follow) { Follow = follow; }
  void Remove() override;
  void AfterFrame() override;

  Ref<Circle> MyCircle;
  Ref<SceneNode> Follow;
};
