#pragma once

#include <span>

#include "engine/Core.h"

// Where a ray first meets a shape.
struct RayTouch {
  float Distance = 0;
  Vec2 Normal{0, 0};
};

// Plane geometry of a closed outline, concave or not, wound either way.
namespace Outline {

using Points = std::span<const Vec2>;

Rect2 Bounds(Points outline);
bool Contains(Points outline, Vec2 point);
// The nearest point on an edge, from inside as from outside; infinitely far for an empty outline.
Vec2 Nearest(Points outline, Vec2 to);
bool Overlaps(Points outline, const Rect2& area);
// The first edge crossed within `length` along the unit vector `direction`. The normal faces the ray.
std::optional<RayTouch> Cast(Points outline, Vec2 origin, Vec2 direction, float length);

}  // namespace Outline
