/*
 * Answers questions about areas, angles and crossing lines, and computes directions and curve
 * points. The functions keep no state, and the larger ones build on the smaller: higher Bezier
 * curves blend lower ones, and ContAngle takes its side from AngleDir.
 */
#include "foundation/Util.Geometry.h"

#include "foundation/Extension.Vectors.h"

namespace Util {

bool IsInRect(const Rect2& rect, Vec2 pos) {
  return pos.x >= rect.x && pos.x <= rect.Right() && pos.y >= rect.y && pos.y <= rect.Top();
}

bool IsInArc(Vec3 start, Vec3 target, Vec3 forward, float radius, float angle) {
  const Vec3 toTarget = target - start;
  return Math::Length(toTarget) < radius &&
         glm::dot(forward, Math::Normalize(toTarget)) > std::cos(2 * angle * Math::DegToRad);
}

bool IsInBounds(const std::vector<Box3>& boxes, Vec3 point) {
  return std::ranges::any_of(boxes, [point](const Box3& box) { return box.Contains(point); });
}

Vec3 AdjustPos(Vec3 pos, const Rect2& area, bool is2D) {
  if (area.Contains(pos)) return pos;
  return {Math::Clamp(pos.x, area.x, area.Right()), Math::Clamp(pos.y, area.y, area.Top()), is2D ? 0 : pos.z};
}

std::optional<Vec2> CrossPoint(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float determinant = cross(p1 - p2, p3 - p4);
  // Only an exact zero counts as parallel; nearly parallel lines give a point very far away.
  if (determinant == 0) return {};
  // For (0,0)-(2,2) and (0,2)-(2,0) the determinant is -8 and the numerator (-8,-8), so the lines
  // meet at (1,1).
  return (cross(p1, p2) * (p3 - p4) - (p1 - p2) * cross(p3, p4)) / determinant;
}

Box3 SumBounds(const std::vector<Box3>& bounds) {
  // Starting from the first box, not an empty one, keeps the origin out of the sum. An empty list
  // throws here.
  Box3 sum = bounds.at(0);
  for (const Box3& box : bounds) sum = Box3::Between(glm::min(sum.Min(), box.Min()), glm::max(sum.Max(), box.Max()));
  return sum;
}

// The corners run round the box, so joining neighbours draws its outline without crossing it.
std::array<Vec2, 4> GenerateBoxPoints(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

float GetAngle(Vec3 a, Vec3 b) {
  const Vec3 euler = Math::ToEuler(Math::TurnBetween(a, b));
  float angle = std::fmod(euler.y > 0.01f ? euler.y : euler.z, 360.0f);
  // These two steps bring the angle into range: 270 becomes -90, while exactly 180 stays.
  if (angle < 0) angle += 360;
  if (angle > 180) angle -= 360;
  // A half turn comes out of the rotation a hair past 180 degrees; it still reads 180.
  return angle < -179.999f ? 180 : angle;
}

float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) { return glm::sign(glm::dot(glm::cross(fwd, targetDir), up)); }

float ContAngle(Vec3 fwd, Vec3 targetDir) {
  const float angle = Math::AngleBetween(fwd, targetDir);
  if (AngleDir(fwd, targetDir, {0, 1, 0}) >= 0) return angle;
  // The negative side continues past 180, so 90 degrees there reads 270. A turn of almost nothing
  // comes back as a tiny negative number, not as one just below 360.
  return 360 - angle > 359.9999f ? -angle : 360 - angle;
}

Vec3 GetDir(float angle) { return GetDir({0, 1, 0}, angle); }
Vec3 GetDir(Vec3 axis, float angle) { return Extension::Rotate(axis, std::fmod(angle, 360.0f)); }

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) { return (1 - t) * p0 + t * p1; }

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  // Blending the two shorter curves by the same t gives the quadratic: at t 0.5 the points weigh
  // 1/4, 1/2 and 1/4.
  return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  return BezierCurve(t, BezierCurve(t, p0, p1, p2), BezierCurve(t, p1, p2, p3));
}

}  // namespace Util
