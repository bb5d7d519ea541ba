#pragma once

#include <array>

#include "engine/Core.h"

// A trigger as the world sees it: the convex hull of a few points in the plane, grown by a radius, between two depths.
// The game is flat, so this is exact for everything that stands in it. Shapes that only graze count as touching, and
// so do shapes of no width, height or depth.
struct Prism {
  static constexpr float Tolerance = 1e-4f;

  // The bounds alone, for placing a shape whose points may never be asked for.
  struct Extent {
    Vec3 Min, Max;
  };

  static Prism Ball(Vec3 center, float radius);
  // `x`, `y` and `z` reach from the centre to three faces.
  static Prism Box(Vec3 center, Vec3 x, Vec3 y, Vec3 z);
  static Prism Capsule(Vec3 a, Vec3 b, float radius);
  // Those of Box and Ball, to the bit.
  static Extent BoxExtent(Vec3 center, Vec3 x, Vec3 y, Vec3 z) {
    const Vec3 reach = glm::abs(x) + glm::abs(y) + glm::abs(z);
    return {center - reach, center + reach};
  }
  static Extent BallExtent(Vec3 center, float radius) { return {center - radius, center + radius}; }

  bool Touches(const Prism& other) const { return FirstTouch(other, Vec2(0)).has_value(); }
  // Given that this has just moved by `travel` relative to `other`: the fraction of that move, 0 to 1, at which they
  // first touched.
  std::optional<float> FirstTouch(const Prism& other, Vec2 travel) const;
  // The fraction of the way from `from` to `to` at which a ray enters; 0 when it starts inside.
  std::optional<float> Cast(Vec3 from, Vec3 to) const;

  std::array<Vec2, 8> Points{};
  int Count = 0;
  float Radius = 0;
  Vec3 Min{0};
  Vec3 Max{0};
};
