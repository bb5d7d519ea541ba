/*
 * Works out single steps for units that keep by the leader: the direction, the place to stop at,
 * the turn and the speed. The functions hold no state of their own; they read the player's stick
 * and the leader, and allow for either being absent.
 */
#include "monsters/SquadEscort.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "monsters/EnemyChar.h"
#include "ui/UIWindowControl.h"

namespace SquadEscort {

Vec2 StepDir(Vec2 delta, float power) {
  const float stick = UIWindowControl::This ? UIWindowControl::This->Power : 0;
  return power > 0.05f || stick == 0 ? Math::Normalize(delta) : delta;
}

void KeepNear(Vec2 point, Vec2 self, Vec3& to) {
  // From (0, 0) towards a point at (2, 0), `to` becomes (1.3, 0). Within 0.7 it is left as the
  // caller set it.
  if (Math::Distance(point, self) > 0.7f) to = Vec3(point - Math::Normalize(point - self) * 0.7f, 0);
}

bool Steer(EnemyChar& self, Vec2 dir) {
  // Compares squared lengths, so ways less than 0.00001 apart count as the same and cause no new
  // turn.
  if (Math::LengthSq(dir - self.MoveDir) < 1e-10f) return true;
  self.ChangeMoveDir(dir);
  self.MoveDir = dir;
  return Math::LengthSq(self.MoveDir) != 0;
}

float StepSpeed(const BaseChar& self, float movePower) {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  return movePower > 0.5f || !leader ? self.GetMobility() : leader->GetMobility();
}

}  // namespace SquadEscort
