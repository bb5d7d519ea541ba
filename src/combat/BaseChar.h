#pragma once

#include "foundation/BaseObject.h"

enum class eFireBone;

struct PointData {
  Ref<SceneNode> Trans;
  Vec3 Offset;
};

// The core of every character.
class BaseChar : public BaseObject {
 public:
  PointData GetPoint(eFireBone) { return NotBuilt(), PointData(); }
  Vec3 GetCurDir() { return NotBuilt(), Vec3(); }
  bool GetCurFlip() { return NotBuilt(), false; }
};
