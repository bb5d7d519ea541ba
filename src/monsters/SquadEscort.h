#pragma once

// What the squad's drones and called-in aircraft share as they keep by the leader.

#include "engine/Core.h"

class BaseChar;

namespace SquadEscort {

// The way of one step towards a point `delta` off, `power` being how far: straight at it, unless the player is
// steering the leader and it is all but there.
Vec2 StepDir(Vec2 delta, float power);
// `to` becomes the place 0.7 units short of `point`, seen from `self`; unless it is that near already.
void KeepNear(Vec2 point, Vec2 self, Vec3& to);
// The speed of one step: its own with a `movePower` above 0.5 or no leader, else the leader's.
float StepSpeed(const BaseChar& self, float movePower);

}  // namespace SquadEscort
