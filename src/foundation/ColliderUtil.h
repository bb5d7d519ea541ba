#pragma once

#include "engine/Core.h"

class BoxSolid;
class BoxTrigger;
class CapsuleTrigger;
class CircleSolid;
class PolygonSolid;
class Solid;
class SphereTrigger;

// The point of a shape's surface that is nearest to a given one, from inside as from outside: how characters and
// dropped things are pushed out of obstacles.
namespace ColliderUtil {

// False, with a zero point, when there is no shape or it has no surface.
bool ClosestPointOnSurface(Ref<Solid> collider, Vec2 to, Vec3& point);
// 0.05 local units beyond the edge. A point as near to a side as to the top or bottom stays where it is.
Vec3 ClosestPointOnSurface(const BoxSolid& box, Vec2 to);
Vec3 ClosestPointOnSurface(const CircleSolid& circle, Vec2 to);
Vec3 ClosestPointOnSurface(const PolygonSolid& polygon, Vec2 to);

bool ClosestPointOnSurface(Ref<TriggerShape> collider, Vec3 to, float radius, Vec3& point);
Vec3 ClosestPointOnSurface(const BoxTrigger& box, Vec3 to);
Vec3 ClosestPointOnSurface(const SphereTrigger& sphere, Vec3 to);
Vec3 ClosestPointOnSurface(const CapsuleTrigger& capsule, Vec3 to);

// Where shapes touch or overlap, the way out of one can lead into the next. The nearest place round `from` that
// `isOpen` accepts, inside `zone` when that has a width, sought ring by ring out to about twelve units; among those
// equally near, the one nearest to the way `first`, which is the way out of the first shape.
std::optional<Vec2> OpenGroundNear(Vec2 from, Vec2 first, const Rect2& zone, const std::function<bool(Vec2)>& isOpen);

}  // namespace ColliderUtil
