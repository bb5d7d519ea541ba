#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Outline.h"

// A flat obstacle that walkers ask about (see SolidWorld); it pushes nothing and raises no contacts. Its node's scale,
// turn and mirroring apply. Queries are in world space, and one that is inactive or disabled contains and stops
// nothing.
class Solid : public CollisionShape {
 public:
  static void Describe(Schema<Solid>& schema);

  Vec2 Offset() const { return LocalOffset; }
  void SetOffset(Vec2 offset);

  virtual Rect2 Bounds() const = 0;
  // The nearest point of its edge, from inside as from outside.
  virtual Vec2 NearestOnOutline(Vec2 to) const = 0;
  // The same, except that a point inside is its own answer.
  Vec2 ClosestPoint(Vec2 to) const { return Encloses(to) ? to : NearestOnOutline(to); }
  bool Contains(Vec2 point) const { return IsActiveAndEnabled() && Encloses(point); }
  bool Overlaps(const Rect2& area) const { return IsActiveAndEnabled() && Reaches(area); }
  // `direction` is a unit vector. A ray that starts inside hits at once, with the normal against it.
  std::optional<RayTouch> Cast(Vec2 origin, Vec2 direction, float length) const;

 protected:
  virtual bool Encloses(Vec2 point) const = 0;
  virtual bool Reaches(const Rect2& area) const = 0;
  virtual std::optional<RayTouch> CastFromOutside(Vec2 origin, Vec2 direction, float length) const = 0;
  Vec2 ToWorld(Vec2 local) const { return GetNode().PointToWorld(ToVec3(local + LocalOffset)); }

 private:
  ShapeIndex& HomeIndex() const override;
  Rect2 Footprint() const override { return Bounds(); }

  Vec2 LocalOffset;
};

// Under an uneven scale it stays round, and takes the larger factor.
class CircleSolid : public Solid {
 public:
  static void Describe(Schema<CircleSolid>& schema);

  float Radius() const { return LocalRadius; }
  void SetRadius(float radius);
  Rect2 Bounds() const override;
  Vec2 NearestOnOutline(Vec2 to) const override;

 private:
  void Place() const override;
  bool Encloses(Vec2 point) const override;
  bool Reaches(const Rect2& area) const override;
  std::optional<RayTouch> CastFromOutside(Vec2 origin, Vec2 direction, float length) const override;

  float LocalRadius = 0.5f;
  mutable Vec2 WorldCenter;
  mutable float WorldRadius = 0;
};

// A solid with straight edges.
class OutlineSolid : public Solid {
 public:
  Outline::Points WorldPoints() const;
  Rect2 Bounds() const override { return Outline::Bounds(WorldPoints()); }
  Vec2 NearestOnOutline(Vec2 to) const override { return Outline::Nearest(WorldPoints(), to); }

 protected:
  void PlaceCorners(Outline::Points local) const;

 private:
  bool Encloses(Vec2 point) const override { return Outline::Contains(WorldPoints(), point); }
  bool Reaches(const Rect2& area) const override { return Outline::Overlaps(WorldPoints(), area); }
  std::optional<RayTouch> CastFromOutside(Vec2 origin, Vec2 direction, float length) const override;

  mutable std::vector<Vec2> Corners;
};

class BoxSolid : public OutlineSolid {
 public:
  static void Describe(Schema<BoxSolid>& schema);

  Vec2 Size() const { return LocalSize; }
  void SetSize(Vec2 size);

 private:
  void Place() const override;

  Vec2 LocalSize{1, 1};
};

// One closed outline, which may be concave.
class PolygonSolid : public OutlineSolid {
 public:
  static void Describe(Schema<PolygonSolid>& schema);

  const std::vector<Vec2>& Points() const { return LocalPoints; }
  void SetPoints(std::vector<Vec2> points);

 private:
  void Place() const override { PlaceCorners(LocalPoints); }

  std::vector<Vec2> LocalPoints;
};
