#pragma once

#include "engine/Core.h"

// The small geometry of a flat world whose figures face left or right.
namespace Extension {

inline Vec3 To2D(Vec3 v) { return ToVec3(v); }
// Replaces y; it does not add to it.
inline Vec3 TranslateY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Add(Vec3 v, float x, float y, float z) { return v + Vec3(x, y, z); }
inline Vec3 Multiply(Vec3 v, float x, float y, float z) { return v * Vec3(x, y, z); }
inline Vec3 NormalizeLR(Vec3 v) { return Math::Normalize(Vec3(v.x, 0, 0)); }
inline int Normalize(float value) { return value == 0 ? 0 : value < 0 ? -1 : 1; }
constexpr Rgba ChangeAlpha(Rgba c, float a) { return c.WithAlpha(a); }

using Math::Clamp;
inline Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}
// Stores the value, and returns what was there.
template <class T>
T Swap(T val, T& target) {
  return std::exchange(target, std::move(val));
}

inline bool Equals2D(Vec3 v, Vec2 t) { return Vec2(v) == t; }
// The bound is compared with the squared distance, depth included.
inline bool Equals2D(Vec3 v, Vec3 t, float distance) { return Math::LengthSq(v - t) < distance; }

Vec2 Rotate(Vec2 v, float angle);
Vec3 Rotate(Vec3 v, float angle);
// Fits an offset drawn for a right-facing figure to one that faces `dir`, mirroring it so that up stays up.
Vec2 Rotate(Vec2 v, Vec2 dir);
Vec3 Rotate(Vec3 v, Vec3 dir);

// Whether t lies wholly inside r, edges included.
bool Include(const Rect2& r, const Rect2& t);
inline bool Intersect(const Rect2& r, const Rect2& t) { return r.Overlaps(t); }
// The bounds of texture coordinates; no points give (1, 1, -1, -1).
Rect2 GetRect(std::span<const Vec2> points);

}  // namespace Extension
