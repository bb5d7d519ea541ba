#pragma once

#include "engine/physics/TriggerShape.h"

struct TriggerHit {
  Ref<TriggerShape> Shape;
  Vec3 Point;
  float Distance = 0;
};

// Questions about all active triggers, as they stand at this moment. Answers come nearest first, ties in the order of
// enabling, and the farthest are dropped beyond MaxHits.
namespace TriggerWorld {

inline constexpr size_t MaxHits = 32;

// Both ends of the ray count, and one that starts inside a trigger hits it at distance 0.
std::vector<TriggerHit> RaycastAll(Vec3 origin, Vec3 direction, float length, Layers::Mask mask = Layers::All);
std::optional<TriggerHit> Raycast(Vec3 origin, Vec3 direction, float length, Layers::Mask mask = Layers::All);

// Nearness is from centre to centre.
std::vector<Ref<TriggerShape>> OverlapSphere(Vec3 center, float radius, Layers::Mask mask = Layers::All,
                                             size_t maxHits = MaxHits);
std::vector<Ref<TriggerShape>> OverlapBox(const Box3& box, Layers::Mask mask = Layers::All, size_t maxHits = MaxHits);

// For the frame loop, after the components' physics hooks: sweeps every move since the last step and delivers the
// contacts in the order of their time of touch.
void Step();

}  // namespace TriggerWorld
