/*
 * Turns vectors by an angle or towards a direction, and compares and gathers rectangles.
 */
#include "foundation/Extension.Vectors.h"

namespace Extension {

Vec2 Rotate(Vec2 v, float angle) {
  const Vec2 turn = Math::DirectionAt(angle);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec3 Rotate(Vec3 v, float angle) { return ToVec3(Rotate(Vec2(v), angle), v.z); }
Vec2 Rotate(Vec2 v, Vec2 dir) { return Rotate(ToVec3(v), ToVec3(dir)); }

Vec3 Rotate(Vec3 v, Vec3 dir) {
  if (dir.x >= 0) return Math::TurnBetween({1, 0, 0}, dir) * v;
  // A left-facing turn starts from (-1, 0, 0) with x mirrored: for `dir` (-1, 0, 0), the offset
  // (1, 2) becomes (-1, 2), not (-1, -2).
  return Math::TurnBetween({-1, 0, 0}, dir) * Vec3(-v.x, v.y, 0);
}

bool Include(const Rect2& r, const Rect2& t) {
  return r.x <= t.x && r.Right() >= t.Right() && r.y <= t.y && r.Top() >= t.Top();
}

Rect2 GetRect(std::span<const Vec2> points) {
  // Starts inside out, so that the first point within 0 to 1 sets both corners.
  Vec2 min(1), max(0);
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect2::Between(min, max);
}

}  // namespace Extension
