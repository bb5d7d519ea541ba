/*
 * Finds the point of a shape's surface nearest to a given point, and looks for a free spot when
 * leaving one shape may lead into another. The handle overloads try one concrete class after
 * another through TryAs and stop at the first that matches; the reference overloads do the
 * geometry. Boxes and capsules are worked out in their node's own space and turned back into world
 * space, while circles and polygons ask the shape and spheres use their bounds.
 */
#include "foundation/ColliderUtil.h"

#include "engine/physics/Solid.h"
#include "engine/physics/TriggerShape.h"

namespace {

// Added to the half size of a BoxSolid only; a BoxTrigger's point lands exactly on the face.
constexpr float BoxMargin = 0.05f;

// Open ground is sought in this many directions, with the rings this far apart and this many of them.
constexpr int kWays = 32;
// On the last ring, at 12 units, the 11.25 degrees between two directions leave about 2.4 units
// between neighbouring samples.
constexpr float kRingStep = 0.05f;
// A failed search without a zone calls the test 32 * 240 = 7680 times.
constexpr int kRings = 240;

// In a box's own space, about its centre. When two faces are equally near, the point is only clamped.
template <class Vector>
Vector OntoNearestFace(Vector point, Vector half) {
  point = glm::clamp(point, -half, half);
  // Taken once, after the clamp, so at most one axis moves. With half (2, 1) the inner point (1.5,
  // 0) has gaps (0.5, 1) and goes to (2, 0). Outside a corner both gaps are 0, and the clamped
  // corner is already the answer.
  const Vector gap = half - glm::abs(point);
  for (int axis = 0; axis < Vector::length(); ++axis) {
    bool isNearest = true;
    for (int other = 0; other < Vector::length(); ++other) isNearest &= other == axis || gap[axis] < gap[other];
    if (isNearest) point[axis] = half[axis] * Math::Sign(point[axis]);
  }
  return point;
}

// Leaves `point` untouched when the cast fails, which is why the callers zero it first.
template <class Shape, class Base, class Vector>
bool TryAs(Ref<Base> collider, Vector to, Vec3& point) {
  const Ref<Shape> shape = collider.template As<Shape>();
  if (shape) point = ColliderUtil::ClosestPointOnSurface(*shape, to);
  return static_cast<bool>(shape);
}

}  // namespace

namespace ColliderUtil {

bool ClosestPointOnSurface(Ref<Solid> collider, Vec2 to, Vec3& point) {
  point = {};
  // An empty polygon would match the cast below, so it is turned away before its outline is asked
  // for.
  if (const Ref<PolygonSolid> polygon = collider.As<PolygonSolid>(); polygon && polygon->Points().empty()) return false;
  return TryAs<BoxSolid>(collider, to, point) || TryAs<CircleSolid>(collider, to, point) ||
         TryAs<PolygonSolid>(collider, to, point);
}

Vec3 ClosestPointOnSurface(const BoxSolid& box, Vec2 to) {
  const SceneNode& node = box.GetNode();
  // The offset is taken off because OntoNearestFace works about the centre, and is added again
  // before the way back to world space.
  const Vec2 local = Vec2(node.PointToLocal(ToVec3(to))) - box.Offset();
  const Vec2 onFace = OntoNearestFace(local, box.Size() / 2.f + BoxMargin);
  return ToVec3(node.PointToWorld(ToVec3(onFace + box.Offset())));
}

Vec3 ClosestPointOnSurface(const CircleSolid& circle, Vec2 to) { return ToVec3(circle.NearestOnOutline(to)); }

Vec3 ClosestPointOnSurface(const PolygonSolid& polygon, Vec2 to) { return ToVec3(polygon.NearestOnOutline(to)); }

bool ClosestPointOnSurface(Ref<TriggerShape> collider, Vec3 to, float /*radius*/, Vec3& point) {
  point = {};
  const bool isKnown = TryAs<BoxTrigger>(collider, to, point) || TryAs<SphereTrigger>(collider, to, point) ||
                       TryAs<CapsuleTrigger>(collider, to, point);
  // An empty handle just gives false; a shape of a class not handled above is logged too.
  if (!isKnown && collider)
    Log::Error("no closest point for the {0} of {1}", collider->ClassName(), collider->GetNode().Name);
  return isKnown;
}

Vec3 ClosestPointOnSurface(const BoxTrigger& box, Vec3 to) {
  const SceneNode& node = box.GetNode();
  return node.PointToWorld(OntoNearestFace(node.PointToLocal(to) - box.Center(), box.Size() / 2.f) + box.Center());
}

Vec3 ClosestPointOnSurface(const SphereTrigger& sphere, Vec3 to) {
  const Box3 bounds = sphere.Bounds();
  // The bounds hold the full diameter, hence the half.
  return bounds.center + Math::Normalize(to - bounds.center) * bounds.size.x / 2.f;
}

Vec3 ClosestPointOnSurface(const CapsuleTrigger& capsule, Vec3 to) {
  const SceneNode& node = capsule.GetNode();
  const Vec3 local = node.PointToLocal(to);
  // Half the length of the segment between the cap centres, which runs along local Y. Height 2 and
  // radius 0.5 give 0.5; a capsule no taller than it is wide gives 0 and acts as a sphere.
  const float reach = std::max(capsule.Height() / 2 - capsule.Radius(), 0.f);
  const Vec3 onAxis = capsule.Center() + Vec3(0, Math::Clamp(local.y - capsule.Center().y, -reach, reach), 0);
  return node.PointToWorld(onAxis + Math::Normalize(local - onAxis) * capsule.Radius());
}

std::optional<Vec2> OpenGroundNear(Vec2 from, Vec2 first, const Rect2& zone, const std::function<bool(Vec2)>& isOpen) {
  const float firstAngle = Math::AngleOf(first);
  // Starts at 1, so `from` itself is never tested.
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int way = 0; way < kWays; ++way) {
      // The 32 ways give the turns -15 to 16, each once, fanning out to both sides of the first
      // direction.
      const int turns = way % 2 ? (way + 1) / 2 : -way / 2;  // 0, 1, -1, 2, -2, ...
      const Vec2 at = from + Math::DirectionAt(firstAngle + turns * 360.f / kWays) * (ring * kRingStep);
      if (zone.width > 0 && !zone.Contains(at)) continue;
      if (isOpen(at)) return at;
    }
  }
  return std::nullopt;
}

}  // namespace ColliderUtil
