#pragma once

#include "engine/core/Math.h"

// An upright rectangle, from its lower-left corner. It does not contain its top and right edges.
struct Rect2 {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect2 Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect2 Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {Right(), Top()}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }

  bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
  bool Overlaps(const Rect2& o) const { return o.Right() > x && o.x < Right() && o.Top() > y && o.y < Top(); }
  Rect2 Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  Rect2 Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

  bool operator==(const Rect2&) const = default;
};

// An axis-aligned box. It contains its faces, so one of no depth still holds the points of its plane.
struct Box3 {
  Vec3 center, size;

  static Box3 Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  Rect2 Flat() const { return Rect2::Around(center, size); }

  bool Contains(Vec3 p) const { return Overlaps({p, {}}); }
  bool Overlaps(const Box3& o) const {
    return glm::all(glm::lessThanEqual(Min(), o.Max())) && glm::all(glm::lessThanEqual(o.Min(), Max()));
  }

  bool operator==(const Box3&) const = default;
};
