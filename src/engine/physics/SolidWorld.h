#pragma once

#include "engine/physics/Solid.h"

struct SolidHit {
  Ref<Solid> Shape;
  Vec2 Point;
  Vec2 Normal;
  float Distance = 0;
};

// Questions about all active solids, as they stand at this moment. A tie goes to the solid that was enabled first.
namespace SolidWorld {

// The nearest hit. A ray that starts inside a solid hits it at once, with the normal against its direction.
std::optional<SolidHit> Raycast(Vec2 origin, Vec2 direction, float length, Layers::Mask mask = Layers::All);
// The nearest solid that a circle touches, one that contains its centre before all others; empty when there is none.
Ref<Solid> OverlapCircle(Vec2 center, float radius, Layers::Mask mask = Layers::All);
// Whether any solid reaches into the rectangle.
bool IsTaken(const Rect2& area, Layers::Mask mask = Layers::All);

// For Solid.
ShapeIndex& Index();

}  // namespace SolidWorld
