/*
 * Supplies conversions, angle and vector helpers and rotations that settle degenerate input with a
 * fixed result. Angles are wrapped through Wrap, and directions are normalized first, with a zero
 * vector marking one too short to use.
 */
#include "engine/core/Math.h"

namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // The largest int64_t rounds up to 2^63 as a double, so equality must saturate too: casting 2^63
  // would overflow.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

}  // namespace

namespace Math {

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

bool NearlyEqual(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself: -1e-9 wrapped at 360 gives 360, returned as 0. NaN and a
  // zero length end here too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDelta(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float delta = Wrap(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float BlendFraction(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Approach(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec3 Approach(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The test for zero matters when `step` is negative, where the division would otherwise be by
  // zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec3 Normalize(Vec3 v) {
  const float length = Length(v);
  return length > TinyLength ? v / length : Vec3();
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(LengthSq(a) * LengthSq(b));
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RadToDeg;
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RadToDeg; }
Vec2 DirectionAt(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }

Quat TurnAbout(Vec3 axis, float degrees) {
  axis = Normalize(axis);
  return axis == Vec3() ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost turn applies first.
  return TurnAbout({0, 1, 0}, degrees.y) * TurnAbout({1, 0, 0}, degrees.x) * TurnZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = Clamp(-m[2][1], -1, 1);
  Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  // Looking along y, the turns about y and z are the same turn; give it all to y.
  if (std::abs(sinX) > 0.999999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  return {Wrap(radians.x * RadToDeg, 360), Wrap(radians.y * RadToDeg, 360), Wrap(radians.z * RadToDeg, 360)};
}

Quat TurnBetween(Vec3 from, Vec3 to) {
  from = Normalize(from);
  to = Normalize(to);
  if (from == Vec3() || to == Vec3()) return {};
  const Vec3 axis = glm::cross(from, to);
  const float sine = Length(axis), cosine = glm::dot(from, to);
  if (sine > TinyLength) return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
  if (cosine > 0) return {};
  // Opposite directions leave no cross product, so the axis is z, or x when `from` is nearly along
  // z, less its part along `from`.
  const Vec3 preferred = std::abs(from.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
  return TurnAbout(preferred - from * glm::dot(from, preferred), 180);
}

}  // namespace Math
