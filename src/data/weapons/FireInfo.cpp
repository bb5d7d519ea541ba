/*
 * Groups the rows of the fire table by FireID and works out the angle and start offset of a shot.
 * The groups are built by the first lookup, or earlier through InitCache, and later lookups share
 * them.
 */
#include "data/weapons/FireInfo.h"

#include "data/weapons/ProjectileInfo.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, FireInfo) {
  COLUMNS(Index);
  COLUMNS(FireID).Required();
  COLUMNS(Num).Positive();
  COLUMNS(IsFixLocation, FireBone, Location, IsFixAngle, Angle, AngleRand);
  COLUMNS(ProjectileID).Row("ProjectileInfo");
  COLUMNS(MonsterID).Row("MonsterInfo");
  COLUMNS(MobSearchRadius, MobReward);
}

namespace {

// Keeps the divisor in GetAngle at 0.2 or more, so poor control widens angles at most fivefold and
// never divides by zero.
constexpr float kWorstControl = -0.8f;

PerRun<std::map<std::string, FIRE_INFO::Rows, std::less<>>> CacheDic;

}  // namespace

void FIRE_INFO::InitCache() {
  // A second pass would append each row to its group again and double the shots.
  if (!CacheDic->empty()) return;
  for (const Row& row : All()) (*CacheDic)[row->FireID].push_back(row);
}

// An empty or unknown id gives a shared empty list, so the returned reference is valid in either
// case.
const FIRE_INFO::Rows& FIRE_INFO::Get(std::string_view fireID) {
  static const Rows none;
  InitCache();
  const auto group = CacheDic->find(fireID);
  return fireID.empty() || group == CacheDic->end() ? none : group->second;
}

Shared<const ProjectileInfo> FIRE_INFO::GetProjectile(const Row& row) {
  if (!row) return {};
  return PROJECTILE_INFO::Get(row->ProjectileID);
}

// With Angle 10, AngleRand 4, a penalty of 2 and control 1, the spread is 6 and the divisor 2, so
// the result lies between 2 and 8 degrees.
float FIRE_INFO::GetAngle(const Row& row, float control, float aimPenalty) {
  if (!row) return 0;
  const float steadiness = std::max(kWorstControl, control) + 1;
  const float spread = row->AngleRand + aimPenalty;
  return Rng::Float((row->Angle - spread) / steadiness, (row->Angle + spread) / steadiness);
}

Vec3 FIRE_INFO::GetLocation(const Row& row, Vec3 dir) {
  return row->IsFixLocation ? row->Location : Extension::Rotate(row->Location, dir);
}
