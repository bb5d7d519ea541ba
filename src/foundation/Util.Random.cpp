/*
 * Draws weighted indices, directions and positions from Rng. Both weighted forms share one walk
 * over running totals and differ in how a draw is compared, and the position helpers reduce to
 * RandAngle or to the corner form of RandPos.
 */
#include "foundation/Util.Random.h"

#include <numeric>

#include "foundation/Extension.Vectors.h"

namespace {

// The first index whose running total `reaches` the draw.
template <class Weight, class Draw, class Reaches>
int PickByWeight(const std::vector<Weight>& weights, Draw draw, Reaches reaches) {
  const int count = static_cast<int>(weights.size());
  const Weight sum = std::accumulate(weights.begin(), weights.end(), Weight{});
  // Written as a negation so that a NaN sum also takes the even draw.
  if (!(sum > 0)) return Rng::Int(0, count);
  const Weight drawn = draw(0, sum);
  Weight total{};
  for (int i = 0; i < count; ++i) {
    if (reaches(total += weights[i], drawn)) return i;
  }
  return count;
}

}  // namespace

namespace Util {

// Integer draws leave out the sum, so the total must exceed them: with weights 1 and 3, draw 0
// picks index 0 and draws 1 to 3 pick index 1.
int RandRate(const std::vector<int>& rateArray) { return PickByWeight(rateArray, Rng::Int, std::greater()); }
// Float draws can equal the sum, so an equal total has to count as reached.
int RandRate(const std::vector<float>& rateArray) { return PickByWeight(rateArray, Rng::Float, std::greater_equal()); }

Vec3 RandAngle(Vec3 axis, float min, float max) { return Extension::Rotate(axis, Rng::Float(min, max)); }
Vec3 RandCirclePos(float radius) { return RandAngle({0, 1, 0}, 0, 360) * radius; }

Vec3 RandCirclePos(float min, float max) {
  const Vec3 direction = RandCirclePos(1);
  // The distance is drawn evenly, not by area, so points lie denser towards the inner edge.
  return direction * Rng::Float(min, max);
}

Vec3 RandConePos(Vec2 dir, float angle, float length) { return RandAngle(ToVec3(dir), -angle / 2, angle / 2) * length; }
Vec3 RandPos(const Box3& bounds) { return RandPos(Vec2(bounds.Min()), Vec2(bounds.Max())); }
Vec3 RandPos(Vec2 min, Vec2 max) { return {Rng::Float(min.x, max.x), Rng::Float(min.y, max.y), 0}; }
Vec3 RandPos(float w, float h) { return RandPos(Vec2(-w / 2, -h / 2), Vec2(w / 2, h / 2)); }

}  // namespace Util
