#pragma once

#include "engine/Core.h"

// A point that moves with a node, such as the muzzle on its bone. With no node it is the offset alone.
struct PointData {
  static PointData Create(Ref<SceneNode> trans, Vec3 offset = {}) { return {trans, offset}; }

  Vec3 localPosition() const { return Trans ? Trans->LocalPosition() + Offset : Offset; }
  Vec3 position() const { return Trans ? Trans->Position() + Offset : Offset; }

  Ref<SceneNode> Trans;
  Vec3 Offset;
};
