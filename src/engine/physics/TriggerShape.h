#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Prism.h"

// A region that notices other triggers and answers TriggerWorld's casts; it stops nothing. Its node's scale, turn and
// mirroring apply, and any side may be of zero length.
//
// When two begin to touch, every enabled component on either node gets WhenTouched in the next physics step of a later
// frame, once; when they separate, WhenParted. Disabling or destroying one ends its contacts silently, so switching it
// off and on makes it touch everything anew.
//
// Two meet only if a part on one of their nodes hears the other's tag (Component::WhenTouched). The node's tag and what
// its parts hear are read when the trigger is enabled; a part added later that hears more is told, from the next step,
// of what it alone hears.
class TriggerShape : public CollisionShape {
 public:
  // A longer move within one step is a jump, which touches nothing on the way; but see StartSweep.
  static constexpr float LongestStride = 2;

  static void Describe(Schema<TriggerShape>& schema);

  Vec3 Center() const { return LocalCenter; }
  void SetCenter(Vec3 center);
  Box3 Bounds() const;
  const Prism& WorldForm() const;

  // For a projectile, once it is enabled and stands at the muzzle: every move from here on is swept, the first one
  // and the fastest too.
  void StartSweep();

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenPartAdded(const Component& part) override;

  // Two passive triggers never meet. Set it on whatever only waits to be hit or found (hit boxes, walls, markers),
  // which then costs next to nothing. Read when the trigger is enabled.
  bool Passive = false;
  // Of contacts made at the same moment the highest is delivered first: a shield before the body behind it.
  int Priority = 0;

 protected:
  virtual Prism BuildForm(const Mat4& world, Vec3 center) const = 0;
  // BuildForm's bounds, to the bit, which are all that placing keeps.
  virtual Prism::Extent BuildExtent(const Mat4& world, Vec3 center) const;
  void Changed() override;

 private:
  friend class ContactFinder;

  ShapeIndex& HomeIndex() const override;
  // Placed first, as before the sweep is read: placing writes the line that the sweep lies on.
  Rect2 Footprint() const override {
    Settle();
    return FootprintAlong(Travel());
  }
  Rect2 FootprintAlong(Vec2 travel) const;
  void Place() const override;
  void PrefetchOwn() const override;
  // The form as placed, of which only the bounds (Min and Max) are sure to be current: all that filing it and the
  // search for candidates read. The points, their count and the radius wait for WorldForm.
  const Prism& PlacedBounds() const {
    Settle();
    return Form;
  }
  Vec2 Middle() const { return Vec2(PlacedBounds().Min + PlacedBounds().Max) / 2.f; }
  // The move to be swept in the coming step.
  Vec2 Travel() const;
  // Asks the processor for what the search for contacts reads of a settled trigger: the lines of its tags and sweep,
  // its contacts and its form.
  void PrefetchContacts() const {
    __builtin_prefetch(&OwnTag);
    __builtin_prefetch(&Touching);
    __builtin_prefetch(&Form.Max);
  }

  void Listen();

  // The search for contacts reads of a moved trigger two lines beyond its first: the one from the shape's index to the
  // start of the form, which also holds what it asks of a candidate before the form, and the one from the form's
  // bounds on. The points in between, with their count and the radius, are read only by the exact tests and casts,
  // which meet a few of the triggers that move in a step: placing one keeps only the bounds, and the rest is worked
  // out again from the node's world matrix, which is the same until the next move, at the first use.
  bool SweepsAnyLength = false;
  mutable bool HasPoints = false;  // whether Form's points are those of its place
  ActiveSlot MovedSlot;
  uint64_t OwnTag = 0;     // the class of its node's tag
  uint64_t HeardTags = 0;  // the classes of the tags that its node's parts hear
  float EnabledAt = 0;
  mutable Prism Form;
  std::optional<Vec2> SweptFrom;
  std::vector<TriggerShape*> Touching;
  Vec3 LocalCenter;
};

class BoxTrigger : public TriggerShape {
 public:
  static void Describe(Schema<BoxTrigger>& schema);

  Vec3 Size() const { return LocalSize; }
  void SetSize(Vec3 size);

 private:
  Prism BuildForm(const Mat4& world, Vec3 center) const override;
  Prism::Extent BuildExtent(const Mat4& world, Vec3 center) const override;
  Vec3 HalfAxis(const Mat4& world, int axis) const { return world[axis] * (LocalSize[axis] / 2.f); }

  Vec3 LocalSize{1};
};

// Under an uneven scale it stays round, and takes the larger of the x and y factors.
class SphereTrigger : public TriggerShape {
 public:
  static void Describe(Schema<SphereTrigger>& schema);

  float Radius() const { return LocalRadius; }
  void SetRadius(float radius);

 private:
  Prism BuildForm(const Mat4& world, Vec3 center) const override;
  Prism::Extent BuildExtent(const Mat4& world, Vec3 center) const override;
  float WorldRadius(const Mat4& world) const;

  float LocalRadius = 0.5f;
};

// Along its node's y axis. The height includes both caps.
class CapsuleTrigger : public TriggerShape {
 public:
  static void Describe(Schema<CapsuleTrigger>& schema);

  float Radius() const { return LocalRadius; }
  float Height() const { return LocalHeight; }
  void SetSize(float radius, float height);

 private:
  Prism BuildForm(const Mat4& world, Vec3 center) const override;

  float LocalRadius = 0.5f;
  float LocalHeight = 2;
};
