#pragma once

#include "engine/core/Math.h"

// The one source of chance. The same seed gives the same draws on every machine.
namespace Rng {

void Seed(uint64_t seed);
// In [low, high); `low` when the range is empty.
int Int(int low, int high);
// Between the two ends, both included, in either order.
float Float(float low = 0, float high = 1);
Vec2 InUnitCircle();
Vec3 InUnitSphere();

}  // namespace Rng
