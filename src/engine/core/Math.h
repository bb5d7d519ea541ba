#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Vectors start as zero, and quaternions and matrices as the identity. A Vec3 converts to a Vec2 by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

// Arithmetic that stays defined for every input. Angles are degrees, counter-clockwise about z.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Towards zero. NaN gives 0, and a value out of range the nearest end of the range.
int ToInt(double value);
int64_t ToInt64(double value);
// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline double Round(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return ToInt(Round(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// The sign of 0 is +1.
inline float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
// Unlike std::clamp this allows low > high; the lower bound is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
// NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
bool NearlyEqual(float a, float b);
// Wraps into [0, length).
float Wrap(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float AngleDelta(float from, float to);

template <class T>
T BlendFreely(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
// `t` is held to 0..1.
template <class T>
T Blend(const T& from, const std::type_identity_t<T>& to, float t) {
  return BlendFreely(from, to, Clamp01(t));
}
// Where `value` lies between the two ends, held to 0..1.
float BlendFraction(float from, float to, float value);
// Moves by at most `step` and never overshoots.
float Approach(float from, float to, float step);
Vec3 Approach(Vec3 from, Vec3 to, float step);

inline float LengthSq(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float LengthSq(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(LengthSq(v)); }
inline float Length(Vec3 v) { return std::sqrt(LengthSq(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// The z of the cross product: positive when `b` turns counter-clockwise from `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Shorter than this counts as no length at all.
inline constexpr float TinyLength = 1e-5f;
// A tiny vector gives zero. The flat one is in line, as a pose asks it twice of every follower.
inline Vec2 Normalize(Vec2 v) {
  const float length = Length(v);
  return length > TinyLength ? v / length : Vec2();
}
Vec3 Normalize(Vec3 v);
// Unsigned, 0..180; 0 when either vector is tiny.
float AngleBetween(Vec3 a, Vec3 b);
// The angle of a direction from +x, and back.
float AngleOf(Vec2 direction);
Vec2 DirectionAt(float degrees);

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat TurnAbout(Vec3 axis, float degrees);
inline Quat TurnZ(float degrees) { return TurnAbout({0, 0, 1}, degrees); }
// The identity when either direction is zero; opposite directions turn about z where they can.
Quat TurnBetween(Vec3 from, Vec3 to);

}  // namespace Math
