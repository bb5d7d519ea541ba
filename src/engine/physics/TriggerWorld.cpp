/*
 * Answers ray and overlap queries about triggers and hands the physics step on to ContactFinder.
 * The queries all go through Nearest, which gathers candidates by flat area and layer and keeps
 * those for which the caller's measure gives a distance. The area has no z, so the exact test
 * inside the measure must settle depth.
 */
#include "engine/physics/TriggerWorld.h"

#include "engine/physics/ContactFinder.h"
#include "engine/physics/Outline.h"

namespace {

// Longer than any map, and short enough for a fraction of it to be a precise distance.
constexpr float LongestRay = 1000;

// `measure` gives a shape's distance, or none for a miss.
template <class Measure>
std::vector<TriggerHit> Nearest(const Rect2& area, Layers::Mask mask, size_t maxHits, Measure measure) {
  std::vector<CollisionShape*> candidates;
  ContactFinder::Get().ForEachIndex([&](ShapeIndex& index) {
    // This skips a whole index when none of its shapes can be on the wanted layers; the shapes of
    // the others still need their own check below.
    if (index.MayHold(mask)) index.Query(area, candidates);
  });
  std::vector<TriggerHit> hits;
  for (CollisionShape* candidate : candidates) {
    if (!candidate->IsOnLayers(mask)) continue;
    auto* shape = static_cast<TriggerShape*>(candidate);
    if (const std::optional<float> distance = measure(*shape)) hits.push_back({.Shape = shape, .Distance = *distance});
  }
  std::sort(hits.begin(), hits.end(), [](const TriggerHit& a, const TriggerHit& b) {
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Shape->Serial() < b.Shape->Serial();
  });
  // Cut after sorting, so that the nearest remain; an earlier cut would keep whichever shapes the
  // indexes gave first.
  hits.resize(std::min(hits.size(), maxHits));
  return hits;
}

std::vector<Ref<TriggerShape>> Overlap(const Prism& probe, Layers::Mask mask, size_t maxHits) {
  const Box3 bounds = Box3::Between(probe.Min, probe.Max);
  const auto measure = [&](const TriggerShape& shape) -> std::optional<float> {
    if (!probe.Touches(shape.WorldForm())) return {};
    return Math::Distance(bounds.center, shape.Bounds().center);
  };
  std::vector<Ref<TriggerShape>> shapes;
  for (const TriggerHit& hit : Nearest(bounds.Flat(), mask, maxHits, measure)) shapes.push_back(hit.Shape);
  return shapes;
}

}  // namespace

namespace TriggerWorld {

std::vector<TriggerHit> RaycastAll(Vec3 origin, Vec3 direction, float length, Layers::Mask mask) {
  direction = Math::Normalize(direction);
  length = Math::Clamp(length, 0, LongestRay);
  const Vec3 end = origin + direction * length;
  const auto measure = [&](const TriggerShape& shape) -> std::optional<float> {
    const std::optional<float> fraction = shape.WorldForm().Cast(origin, end);
    // Cast answers with a fraction of the way to the end: 0.25 on a ray of length 20 is a distance
    // of 5, from which the hit's Point is worked out below.
    return fraction ? std::optional(*fraction * length) : std::nullopt;
  };
  std::vector<TriggerHit> hits = Nearest(Outline::Bounds(std::array<Vec2, 2>{origin, end}), mask, MaxHits, measure);
  for (TriggerHit& hit : hits) hit.Point = origin + direction * hit.Distance;
  return hits;
}

std::optional<TriggerHit> Raycast(Vec3 origin, Vec3 direction, float length, Layers::Mask mask) {
  const std::vector<TriggerHit> hits = RaycastAll(origin, direction, length, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<TriggerShape>> OverlapSphere(Vec3 center, float radius, Layers::Mask mask, size_t maxHits) {
  return Overlap(Prism::Ball(center, radius), mask, maxHits);
}

std::vector<Ref<TriggerShape>> OverlapBox(const Box3& box, Layers::Mask mask, size_t maxHits) {
  const Vec3 half = box.size / 2.f;
  // The half edges are passed as vectors along the world's axes: a size of (4, 2, 6) gives 2 along
  // x, 1 along y and 3 along z.
  return Overlap(Prism::Box(box.center, {half.x, 0, 0}, {0, half.y, 0}, {0, 0, half.z}), mask, maxHits);
}

void Step() { ContactFinder::Get().Step(); }

}  // namespace TriggerWorld
