/*
 * Turns circles, boxes and polygons set up in local space into world-space shapes that can be
 * asked about points, rectangles and rays. Setters store the local value and call Changed; queries
 * call Settle before they read the mutable world-space members that Place fills in. Solid::Cast
 * handles the cases common to all shapes and leaves the rest to CastFromOutside, which boxes and
 * polygons share through Outline.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/SolidWorld.h"

REGISTER_COMPONENT(CircleSolid);
REGISTER_COMPONENT(BoxSolid);
REGISTER_COMPONENT(PolygonSolid);

void Solid::Describe(Schema<Solid>& schema) {
  schema.Inherit<Component>();
  schema.Field("Offset", &Solid::LocalOffset);
}

void Solid::SetOffset(Vec2 offset) {
  LocalOffset = offset;
  Changed();
}

std::optional<RayTouch> Solid::Cast(Vec2 origin, Vec2 direction, float length) const {
  if (!IsActiveAndEnabled()) return {};
  // Must come before CastFromOutside, whose circle version relies on the origin not being enclosed
  // and on Encloses having settled the shape.
  if (Encloses(origin)) return RayTouch{0, -direction};
  return CastFromOutside(origin, direction, length);
}

ShapeIndex& Solid::HomeIndex() const { return SolidWorld::Index(); }

void CircleSolid::Describe(Schema<CircleSolid>& schema) {
  schema.Inherit<Solid>();
  schema.Field("Radius", &CircleSolid::LocalRadius);
}

void CircleSolid::SetRadius(float radius) {
  LocalRadius = radius;
  Changed();
}

void CircleSolid::Place() const {
  const Mat4& world = GetNode().WorldMatrix();
  WorldCenter = ToWorld({});
  // A radius of 0.5 under scales of 2 and 3 becomes 1.5; a negative radius counts as its absolute
  // value.
  WorldRadius = std::abs(LocalRadius) * std::max(Math::Length(Vec3(world[0])), Math::Length(Vec3(world[1])));
}

Rect2 CircleSolid::Bounds() const {
  Settle();
  return Rect2::Around(WorldCenter, Vec2(2 * WorldRadius));
}

Vec2 CircleSolid::NearestOnOutline(Vec2 to) const {
  Settle();
  const Vec2 outward = Math::Normalize(to - WorldCenter);
  // From the exact centre every direction is equally near, so a fixed one is taken to keep the
  // result on the outline.
  return WorldCenter + (outward == Vec2() ? Vec2(0, -1) : outward) * WorldRadius;
}

bool CircleSolid::Encloses(Vec2 point) const {
  Settle();
  return Math::LengthSq(point - WorldCenter) < WorldRadius * WorldRadius;
}

bool CircleSolid::Reaches(const Rect2& area) const {
  Settle();
  // Clamping gives the area's nearest point to the centre. Encloses is strict, so an area that
  // only touches the circle is not reached.
  return Encloses(glm::clamp(WorldCenter, area.Min(), area.Max()));
}

std::optional<RayTouch> CircleSolid::CastFromOutside(Vec2 origin, Vec2 direction, float length) const {
  const Vec2 toCenter = WorldCenter - origin;
  const float along = glm::dot(toCenter, direction);
  // With the centre 10 ahead and 3 aside and a radius of 5, this is 25 - 9 = 16, so the ray enters
  // at 10 - 4 = 6.
  const float halfChordSquared = WorldRadius * WorldRadius - Math::LengthSq(toCenter - direction * along);
  if (along < 0 || halfChordSquared < 0) return {};
  const float distance = std::max(along - std::sqrt(halfChordSquared), 0.f);
  if (distance > length) return {};
  return RayTouch{distance, Math::Normalize(direction * distance - toCenter)};
}

Outline::Points OutlineSolid::WorldPoints() const {
  Settle();
  // The returned span views Corners, so it must not be kept across a later PlaceCorners.
  return Corners;
}

void OutlineSolid::PlaceCorners(Outline::Points local) const {
  Corners.clear();
  for (const Vec2& point : local) Corners.push_back(ToWorld(point));
}

std::optional<RayTouch> OutlineSolid::CastFromOutside(Vec2 origin, Vec2 direction, float length) const {
  return Outline::Cast(WorldPoints(), origin, direction, length);
}

void BoxSolid::Describe(Schema<BoxSolid>& schema) {
  schema.Inherit<Solid>();
  schema.Field("Size", &BoxSolid::LocalSize);
}

void BoxSolid::SetSize(Vec2 size) {
  LocalSize = size;
  Changed();
}

void BoxSolid::Place() const {
  const Vec2 half = LocalSize / 2.f;
  // The corners go round the box in order, since neighbours in the list become edges; a diagonal
  // order would make them cross.
  PlaceCorners(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void PolygonSolid::Describe(Schema<PolygonSolid>& schema) {
  schema.Inherit<Solid>();
  schema.Field("Points", &PolygonSolid::LocalPoints);
}

void PolygonSolid::SetPoints(std::vector<Vec2> points) {
  LocalPoints = std::move(points);
  Changed();
}
