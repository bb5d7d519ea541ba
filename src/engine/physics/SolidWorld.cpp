/*
 * Answers ray, circle and rectangle queries about solids. Each query gets from Candidates the
 * shapes that one shared index finds for an area, filtered by layer and ordered by serial, then
 * runs an exact test on them. The static casts rely on nothing but Solids being filed in that
 * index. The candidates share one static buffer, so no exact test may start another query here.
 */
#include "engine/physics/SolidWorld.h"

#include "engine/physics/ShapeIndex.h"

namespace {

// Longer than any map; it keeps an endless ray's bounds finite.
constexpr float LongestRay = 1e5f;

// Valid until the next call.
std::span<CollisionShape* const> Candidates(const Rect2& area, Layers::Mask mask) {
  static std::vector<CollisionShape*> found;
  found.clear();
  SolidWorld::Index().Query(area, found);
  std::erase_if(found, [mask](const CollisionShape* shape) { return !shape->IsOnLayers(mask); });
  // With candidates in rising serial, a later shape must be strictly nearer to replace an earlier
  // one, which settles ties.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
  return found;
}

}  // namespace

namespace SolidWorld {

std::optional<SolidHit> Raycast(Vec2 origin, Vec2 direction, float length, Layers::Mask mask) {
  direction = Math::Normalize(direction);
  // Without a direction the ray shrinks to its origin.
  length = direction == Vec2() ? 0 : std::min(length, LongestRay);
  std::optional<SolidHit> first;
  for (CollisionShape* shape : Candidates(Outline::Bounds(std::array{origin, origin + direction * length}), mask)) {
    auto* solid = static_cast<Solid*>(shape);
    const std::optional<RayTouch> touch = solid->Cast(origin, direction, length);
    if (!touch || (first && first->Distance <= touch->Distance)) continue;
    first = {solid, origin + direction * touch->Distance, touch->Normal, touch->Distance};
  }
  return first;
}

Ref<Solid> OverlapCircle(Vec2 center, float radius, Layers::Mask mask) {
  Ref<Solid> nearest;
  float least = Math::Infinity;
  for (CollisionShape* shape : Candidates(Rect2::Around(center, Vec2(2 * radius)), mask)) {
    auto* solid = static_cast<Solid*>(shape);
    const float distance = Math::Distance(solid->ClosestPoint(center), center);
    // With radius 2, a distance of exactly 2 still counts as a touch.
    if (distance > radius || distance >= least) continue;
    nearest = solid;
    least = distance;
  }
  return nearest;
}

bool IsTaken(const Rect2& area, Layers::Mask mask) {
  const auto shapes = Candidates(area, mask);
  return std::any_of(shapes.begin(), shapes.end(),
                     [&](auto* shape) { return static_cast<Solid*>(shape)->Overlaps(area); });
}

ShapeIndex& Index() {
  static ShapeIndex index;
  return index;
}

}  // namespace SolidWorld
