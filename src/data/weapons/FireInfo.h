#pragma once

#include "data/TableAccessor.h"

struct ProjectileInfo;

// One projectile, or one summoned monster, of a fire group. The rows of a step leave together; successive shots take
// steps 1, 2, 3... and then start again.
struct FireInfo {
  int Index = 0;
  std::string FireID;          // the group
  int Num = 0;                 // the step
  bool IsFixLocation = false;  // Location is not turned with the aim
  // The point of the shooter that it starts from, and the offset from there.
  eFireBone FireBone{};
  Vec3 Location;
  bool IsFixAngle = false;         // Angle counts from straight up instead of from the aim
  float Angle = 0, AngleRand = 0;  // degrees, and the spread to either side
  std::string ProjectileID;
  std::string MonsterID;  // summoned instead of the projectile
  float MobSearchRadius = 0;
  bool MobReward = false;  // killing the summoned monster is rewarded
};

using FireInfoTable = DataParser<int, FireInfo>;

struct FIRE_INFO : TableAccessor<FireInfoTable> {
  // Sorts the rows into their groups, once, so that the first shot does not have to.
  static void InitCache();
  static const Rows& Get(std::string_view fireID);
  static Shared<const ProjectileInfo> GetProjectile(const Row& row);
  // A random angle in degrees. Control narrows the fixed angle as well as the spread.
  static float GetAngle(const Row& row, float control, float aimPenalty);
  // The start offset for a shot along `dir`, mirrored for a shooter that faces left.
  static Vec3 GetLocation(const Row& row, Vec3 dir);
};
