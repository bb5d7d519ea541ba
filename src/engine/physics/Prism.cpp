#include "engine/physics/Prism.h"

#include <box2d/b2_distance.h>

namespace {

constexpr int MaxAdvances = 24;

// Narrows [enter, leave] to the part of `start + t * travel` that lies between two planes; false when none is left.
bool ClipToSlab(float start, float travel, float low, float high, float& enter, float& leave) {
  low -= Prism::Tolerance;
  high += Prism::Tolerance;
  if (travel == 0) return start >= low && start <= high;
  const float a = (low - start) / travel;
  const float b = (high - start) / travel;
  enter = std::max(enter, std::min(a, b));
  leave = std::min(leave, std::max(a, b));
  return enter <= leave;
}

// Relative to `origin`, which keeps the precision of shapes that stand far from the middle of the world.
b2DistanceProxy ProxyOf(const Prism& prism, Vec2 origin, std::array<b2Vec2, 8>& storage) {
  for (int i = 0; i < prism.Count; ++i) storage[i].Set(prism.Points[i].x - origin.x, prism.Points[i].y - origin.y);
  b2DistanceProxy proxy;
  proxy.Set(storage.data(), prism.Count, 0);
  return proxy;
}

}  // namespace

Prism Prism::Ball(Vec3 center, float radius) {
  const auto [min, max] = BallExtent(center, radius);
  return {.Points = {Vec2(center)}, .Count = 1, .Radius = radius, .Min = min, .Max = max};
}

Prism Prism::Box(Vec3 center, Vec3 x, Vec3 y, Vec3 z) {
  const auto [min, max] = BoxExtent(center, x, y, z);
  Prism box{.Min = min, .Max = max};
  const bool isTilted = Vec2(z) != Vec2(0);
  for (const Vec3& corner : {center - x - y, center + x - y, center + x + y, center - x + y}) {
    box.Points[box.Count++] = Vec2(corner + z);
    if (isTilted) box.Points[box.Count++] = Vec2(corner - z);
  }
  return box;
}

Prism Prism::Capsule(Vec3 a, Vec3 b, float radius) {
  return {.Points = {Vec2(a), Vec2(b)},
          .Count = 2,
          .Radius = radius,
          .Min = glm::min(a, b) - radius,
          .Max = glm::max(a, b) + radius};
}

// Conservative advancement: the nearest points give a line that separates the two, and the move is followed until it
// reaches that line. Nothing turns on the way, so this never overshoots and ends in a step or two.
std::optional<float> Prism::FirstTouch(const Prism& other, Vec2 travel) const {
  float enter = 0;
  float leave = 1;
  const Vec3 move(travel, 0);
  for (int axis = 0; axis < 3; ++axis) {
    const float low = other.Min[axis] - Max[axis];
    const float high = other.Max[axis] - Min[axis];
    if (!ClipToSlab(-move[axis], move[axis], low, high, enter, leave)) return {};
  }

  std::array<b2Vec2, 8> mine;
  std::array<b2Vec2, 8> theirs;
  b2DistanceInput input{};
  input.proxyA = ProxyOf(*this, Points[0], mine);
  input.proxyB = ProxyOf(other, Points[0], theirs);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  float time = enter;
  for (int advance = 0; advance < MaxAdvances; ++advance) {
    input.transformA.p.Set(travel.x * (time - 1), travel.y * (time - 1));
    b2DistanceOutput nearest;
    b2Distance(&nearest, &cache, &input);
    const float gap = nearest.distance - Radius - other.Radius;
    if (gap <= Tolerance) return time;
    const b2Vec2 across = nearest.pointB - nearest.pointA;
    const float closing = (across.x * travel.x + across.y * travel.y) / nearest.distance;
    if (!(closing > 0) || time >= 1) return {};
    time = std::min(time + gap / closing, 1.f);
  }
  return {};
}

std::optional<float> Prism::Cast(Vec3 from, Vec3 to) const {
  const Vec3 ray = to - from;
  float enter = 0;
  float leave = 1;
  if (!ClipToSlab(from.z, ray.z, Min.z, Max.z, enter, leave)) return {};
  const Prism tip = Ball(Vec3(Vec2(from + ray * leave), Min.z), 0);
  const std::optional<float> touch = tip.FirstTouch(*this, Vec2(ray) * (leave - enter));
  if (!touch) return {};
  return enter + *touch * (leave - enter);
}
