#pragma once

#include "monsters/EnemyChar.h"

// A character that hovers: it flies straight over whatever stands below, is not held inside the zone's walkable
// ground, and points its gun along its flight while it has nothing to shoot at.
class HeliChar : public EnemyChar {
 public:
  Vec3 CalulatorDir(Vec3 dir) override { return dir; }
  void AdjustPos() override {}
  void Look(Vec3 dir) override;
  void UpdateAim() override;
  // Whether the signed angle from `targetDir` to `axis` lies strictly between the two limits, in degrees.
  static bool ContainsAngle(Vec3 targetDir, Vec3 axis, float angleMin, float angleMax);
};
