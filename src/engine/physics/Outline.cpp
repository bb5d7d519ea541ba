/*
 * Answers containment, distance, overlap and ray questions about a closed loop of corners, keeping
 * no state between calls. Bounds reads the corners directly, while the others walk the edges
 * through ForEachEdge and gather their result in captured variables.
 */
#include "engine/physics/Outline.h"

namespace {

template <class Visit>
void ForEachEdge(Outline::Points outline, Visit visit) {
  // The closing edge, last corner to first, comes first. On an empty outline the subtraction
  // wraps, but the loop body never runs.
  for (size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
    visit(outline[previous], outline[i]);
  }
}

bool EdgeMeets(Vec2 a, Vec2 b, const Rect2& area) {
  if (!Rect2::Between(glm::min(a, b), glm::max(a, b)).Overlaps(area)) return false;
  const Vec2 edge = b - a;
  // Boxes can overlap while the edge still misses: from (0,0) to (4,4), a unit square centred on
  // (3,1) gives a cross of -8 against a reach of 4.
  const float reach = (std::abs(edge.x) * area.height + std::abs(edge.y) * area.width) / 2;
  return std::abs(Math::Cross(edge, area.Center() - a)) <= reach;
}

}  // namespace

namespace Outline {

Rect2 Bounds(Points outline) {
  if (outline.empty()) return {};
  Vec2 low = outline.front();
  Vec2 high = low;
  for (const Vec2& point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect2::Between(low, high);
}

bool Contains(Points outline, Vec2 point) {
  bool inside = false;
  ForEachEdge(outline, [&](Vec2 a, Vec2 b) {
    // Flips for each edge crossed to the right of the point; the same strict test at both ends
    // counts a shared corner once.
    if ((a.y > point.y) != (b.y > point.y) && (Math::Cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
  });
  return inside;
}

Vec2 Nearest(Points outline, Vec2 to) {
  Vec2 best(Math::Infinity);
  float bestSquared = Math::Infinity;
  ForEachEdge(outline, [&](Vec2 a, Vec2 b) {
    const Vec2 foot = a == b ? a : Math::Blend(a, b, glm::dot(to - a, b - a) / Math::LengthSq(b - a));
    if (const float squared = Math::LengthSq(foot - to); squared < bestSquared) {
      best = foot;
      bestSquared = squared;
    }
  });
  return best;
}

bool Overlaps(Points outline, const Rect2& area) {
  // When no edge meets the area, it lies wholly inside or outside, so its centre decides.
  bool meets = Contains(outline, area.Center());
  ForEachEdge(outline, [&](Vec2 a, Vec2 b) { meets = meets || EdgeMeets(a, b, area); });
  return meets;
}

std::optional<RayTouch> Cast(Points outline, Vec2 origin, Vec2 direction, float length) {
  std::optional<RayTouch> first;
  ForEachEdge(outline, [&](Vec2 a, Vec2 b) {
    // A corner's side of the ray comes out the same for both its edges, so no ray slips between them.
    const float sideA = Math::Cross(direction, a - origin);
    const float sideB = Math::Cross(direction, b - origin);
    if ((sideA > 0) == (sideB > 0)) return;
    // The sides differ here, so the divisor is never zero: 1 and -3 give a quarter of the way.
    const float distance = glm::dot(Math::Blend(a, b, sideA / (sideA - sideB)) - origin, direction);
    if (distance < 0 || distance > (first ? first->Distance : length)) return;
    const Vec2 normal = Math::Normalize(Vec2(b.y - a.y, a.x - b.x));
    first = {distance, glm::dot(normal, direction) > 0 ? -normal : normal};
  });
  return first;
}

}  // namespace Outline
