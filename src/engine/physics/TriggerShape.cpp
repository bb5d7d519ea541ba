/*
 * Keeps a trigger's world bounds and sweep up to date and reports its changes to ContactFinder. A
 * setter calls Changed, which marks an enabled trigger as moved; the next reader settles it, and
 * Place then keeps the bounds alone. WorldForm rebuilds the exact form when it is first needed.
 * Each kind supplies its geometry through BuildForm, with BuildExtent as a shortcut to the bounds.
 */
#include "engine/physics/TriggerShape.h"

#include "engine/physics/ContactFinder.h"

REGISTER_COMPONENT(BoxTrigger);
REGISTER_COMPONENT(SphereTrigger);
REGISTER_COMPONENT(CapsuleTrigger);

void TriggerShape::Describe(Schema<TriggerShape>& schema) {
  schema.Inherit<Component>();
  schema.Field("Center", &TriggerShape::LocalCenter);
  FIELDS(Passive, Priority);
}

void TriggerShape::SetCenter(Vec3 center) {
  LocalCenter = center;
  Changed();
}

Box3 TriggerShape::Bounds() const { return Box3::Between(PlacedBounds().Min, PlacedBounds().Max); }

const Prism& TriggerShape::WorldForm() const {
  // Settling comes first because it may call Place, which clears HasPoints; checked earlier, the
  // flag could vouch for the points of a former place.
  Settle();
  Prism& form = KeptForm();
  if (!HasPoints) {
    // The node has not moved since it was placed, or it would have been placed again: the same matrix gives the same
    // points, bit for bit.
    const Prism placed = BuildForm(GetNode().WorldMatrix(), GetNode().PointToWorld(LocalCenter));
    form.Points = placed.Points;
    form.Count = placed.Count;
    form.Radius = placed.Radius;
    form.Min = Placed.Min;
    form.Max = Placed.Max;
    HasPoints = true;
  }
  return form;
}

// Call it after enabling: WhenEnabled sets SweptFrom to not a number, which would discard this
// start.
void TriggerShape::StartSweep() {
  Changed();
  SweptFrom = Middle();
  SweepsAnyLength = true;
}

void TriggerShape::WhenEnabled() {
  EnabledAt = Clock::Now();
  SweptFrom = Vec2(std::numeric_limits<float>::quiet_NaN());
  OwnTag = TagClass(GetNode().Tag);
  HeardTags = 0;
  for (const Component* part : GetNode().PeekComponents()) HeardTags |= part->GetComponentType().HeardTags;
  Listen();
  CollisionShape::WhenEnabled();
}

void TriggerShape::WhenPartAdded(const Component& part) {
  const uint64_t heard = HeardTags | part.GetComponentType().HeardTags;
  // Hearing nothing new changes nothing, as 0b11 | 0b01 is still 0b11. A disabled trigger can skip
  // this, since WhenEnabled reads all the parts again.
  if (heard == HeardTags || !IsActiveAndEnabled()) return;
  HeardTags = heard;
  Listen();
  ContactFinder::Get().MarkMoved(*this);
}

void TriggerShape::Listen() { ContactFinder::Get().Listen(*this); }

void TriggerShape::WhenDisabled() {
  CollisionShape::WhenDisabled();
  ContactFinder::Get().Forget(*this);
}

void TriggerShape::Changed() {
  CollisionShape::Changed();
  if (IsActiveAndEnabled()) ContactFinder::Get().MarkMoved(*this);
}

ShapeIndex& TriggerShape::HomeIndex() const { return ContactFinder::Get().HomeOf(*this); }

Rect2 TriggerShape::FootprintAlong(Vec2 travel) const {
  const Vec2 low = PlacedBounds().Min;
  const Vec2 high = Placed.Max;
  // Taking the travel off the bounds gives where the sweep began: 3 to 4 on x after a travel of
  // 1.5 began at 1.5 to 2.5, so the footprint runs from 1.5 to 4.
  return Rect2::Between(glm::min(low, low - travel), glm::max(high, high - travel));
}

void TriggerShape::Place() const {
  Placed = BuildExtent(GetNode().WorldMatrix(), GetNode().PointToWorld(LocalCenter));
  HasPoints = false;
}

Prism::Extent TriggerShape::BuildExtent(const Mat4& world, Vec3 center) const {
  const Prism form = BuildForm(world, center);
  return {form.Min, form.Max};
}

// Beyond CollisionShape's lines: the one of the bounds, the sweep, the centre and the measures that placing reads.
void TriggerShape::PrefetchOwn() const { __builtin_prefetch(&Placed); }

Vec2 TriggerShape::Travel() const {
  if (std::isnan(SweptFrom.x)) return {};
  const Vec2 travel = Middle() - SweptFrom;
  // The comparison is strict: a move of (0, 2) has squared length 4 and counts as a jump, while
  // (1, 1) with 2 is swept.
  return Math::LengthSq(travel) < (SweepsAnyLength ? Math::Infinity : LongestStride * LongestStride) ? travel : Vec2();
}

void BoxTrigger::Describe(Schema<BoxTrigger>& schema) {
  schema.Inherit<TriggerShape>();
  schema.Field("Size", &BoxTrigger::LocalSize);
}

void BoxTrigger::SetSize(Vec3 size) {
  LocalSize = size;
  Changed();
}

Prism BoxTrigger::BuildForm(const Mat4& world, Vec3 center) const {
  return Prism::Box(center, HalfAxis(world, 0), HalfAxis(world, 1), HalfAxis(world, 2));
}

Prism::Extent BoxTrigger::BuildExtent(const Mat4& world, Vec3 center) const {
  // These must stay the axes that BuildForm passes, or the bounds no longer match the points that
  // WorldForm joins to them.
  return Prism::BoxExtent(center, HalfAxis(world, 0), HalfAxis(world, 1), HalfAxis(world, 2));
}

void SphereTrigger::Describe(Schema<SphereTrigger>& schema) {
  schema.Inherit<TriggerShape>();
  schema.Field("Radius", &SphereTrigger::LocalRadius);
}

void SphereTrigger::SetRadius(float radius) {
  LocalRadius = radius;
  Changed();
}

float SphereTrigger::WorldRadius(const Mat4& world) const {
  // Comparing squares needs one root: scales of 2 and -3 with radius 0.5 give the root of 9, so
  // 1.5.
  const float scaleSquared = std::max(Math::LengthSq(Vec3(world[0])), Math::LengthSq(Vec3(world[1])));
  return std::abs(LocalRadius) * std::sqrt(scaleSquared);
}

Prism SphereTrigger::BuildForm(const Mat4& world, Vec3 center) const { return Prism::Ball(center, WorldRadius(world)); }

Prism::Extent SphereTrigger::BuildExtent(const Mat4& world, Vec3 center) const {
  return Prism::BallExtent(center, WorldRadius(world));
}

void CapsuleTrigger::Describe(Schema<CapsuleTrigger>& schema) {
  schema.Inherit<TriggerShape>();
  schema.Field("Radius", &CapsuleTrigger::LocalRadius);
  schema.Field("Height", &CapsuleTrigger::LocalHeight);
}

void CapsuleTrigger::SetSize(float radius, float height) {
  LocalRadius = radius;
  LocalHeight = height;
  Changed();
}

Prism CapsuleTrigger::BuildForm(const Mat4& world, Vec3 center) const {
  const Vec3 up = world[1];
  const float radius = std::abs(LocalRadius) * Math::Length(Vec3(world[0]));
  // The segment's ends lie a radius inside the tips: height 2 and radius 0.5 at scale 1 put them
  // 0.5 from the centre. An x scale of 3 makes the radius 1.5, the difference is held at 0, and a
  // ball remains.
  const Vec3 reach = Math::Normalize(up) * std::max(LocalHeight / 2 * Math::Length(up) - radius, 0.f);
  return Prism::Capsule(center - reach, center + reach, radius);
}
