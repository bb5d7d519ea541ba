#pragma once

// What the squad's drones and called-in aircraft share as they keep by the leader.

#include "engine/Core.h"

class BaseChar;
class EnemyChar;

namespace SquadEscort {

// The way of one step towards a point `delta` off, `power` being how far: straight at it, unless the player is
// steering the leader and it is all but there.
Vec2 StepDir(Vec2 delta, float power);
// `to` becomes the place 0.7 units short of `point`, seen from `self`; unless it is that near already.
void KeepNear(Vec2 point, Vec2 self, Vec3& to);
// Turns `self` to a new way `dir`, if it is one. False when that way is to stand still.
bool Steer(EnemyChar& self, Vec2 dir);
// The speed of one step: its own with a `movePower` above 0.5 or no leader, else the leader's.
float StepSpeed(const BaseChar& self, float movePower);

}  // namespace SquadEscort
