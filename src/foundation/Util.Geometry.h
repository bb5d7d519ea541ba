#pragma once

#include "engine/Core.h"

// Geometry on the drawing plane. Angles are degrees, counter-clockwise.
namespace Util {

// Eases from (0, 0) to (1, 1): slow at both ends; fast, then slow; slow, then fast.
inline const KeyCurve Curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
inline const KeyCurve UpCurve{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
inline const KeyCurve UnderCurve{{{0, 0, 0, 0}, {1, 1, 2, 2}}};

// All four edges count as inside.
bool IsInRect(const Rect2& rect, Vec2 pos);
bool IsInArc(Vec3 start, Vec3 target, Vec3 forward, float radius, float angle);
bool IsInBounds(const std::vector<Box3>& boxes, Vec3 point);
// Clamps a point outside the area into it; with `is2D` such a point also loses its depth.
Vec3 AdjustPos(Vec3 pos, const Rect2& area, bool is2D = true);
// Where the endless lines p1-p2 and p3-p4 meet; none when they are parallel.
std::optional<Vec2> CrossPoint(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

Box3 SumBounds(const std::vector<Box3>& bounds);
inline Box3 SetBoundsScale(const Box3& bounds, float scale) { return {bounds.center, bounds.size * scale}; }
std::array<Vec2, 4> GenerateBoxPoints(Vec2 min, Vec2 max);

inline Vec2 _2D(Vec3 v) { return v; }
inline Vec3 _3D(Vec2 v) { return ToVec3(v); }
inline Vec3 SetZeroZ(Vec3 v) { return ToVec3(v); }

// The signed turn from a to b, in (-180, 180].
float GetAngle(Vec3 a, Vec3 b);
// +1, -1 or 0: to which side of `fwd` the target lies, seen along `up`.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
float ContAngle(Vec3 fwd, Vec3 targetDir);
// Up, or `axis`, turned by the angle.
Vec3 GetDir(float angle);
Vec3 GetDir(Vec3 axis, float angle);

// `t` is not clamped.
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// The map has no edges to be nearer to, so every point is valid and has none closer.
inline Vec2 GetCloserEdgePoint(Vec2 /*point*/) { return {}; }

}  // namespace Util
