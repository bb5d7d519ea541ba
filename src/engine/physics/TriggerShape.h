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
  // which then costs next to nothing. Read when the trigger is enabled. (With Priority below, it lies among the fields
  // that the search for contacts reads.)
  bool Passive = false;

 protected:
  virtual Prism BuildForm(const Mat4& world, Vec3 center) const = 0;
  // BuildForm's bounds, to the bit, which are all that placing keeps.
  virtual Prism::Extent BuildExtent(const Mat4& world, Vec3 center) const;
  // Where the whole form is kept for WorldForm, which each kind holds after its own measures: beyond the lines that
  // moving, placing and searching read.
  virtual Prism& KeptForm() const = 0;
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
  // The form's bounds as placed: all that filing it and the search for candidates read. The rest of the form waits for
  // WorldForm.
  const Prism::Extent& PlacedBounds() const {
    Settle();
    return Placed;
  }
  Vec2 Middle() const { return Vec2(PlacedBounds().Min + PlacedBounds().Max) / 2.f; }
  // The move to be swept in the coming step.
  Vec2 Travel() const;
  // Asks the processor for what the search for contacts reads of a settled trigger beyond the component's first line:
  // the line of its arming, tags and contacts, and that of its bounds and sweep.
  void PrefetchContacts() const {
    __builtin_prefetch(&MovedSlot);
    __builtin_prefetch(&Placed);
  }

  void Listen();

  // A moved trigger is read on three lines: the component's first, and the two from CollisionShape's index on, which
  // hold what a move writes, what settling reads and writes and what the search for contacts reads, up to the centre
  // and the measures that each kind of trigger keeps right after it. The form's points, with their count and radius,
  // come after those measures (KeptForm): only the exact tests and casts read them, for a few of the triggers that move
  // in a step, and they are worked out again from the node's world matrix, which is the same until the next move, at
  // the first use. A field added before the measures moves them to a fourth line.
  bool SweepsAnyLength = false;
  mutable bool HasPoints = false;  // whether the kept form's points are those of its place
  ActiveSlot MovedSlot;
  float EnabledAt = 0;

 public:
  // Of contacts made at the same moment the highest is delivered first: a shield before the body behind it.
  int Priority = 0;

 private:
  uint64_t OwnTag = 0;     // the class of its node's tag
  uint64_t HeardTags = 0;  // the classes of the tags that its node's parts hear
  std::vector<TriggerShape*> Touching;
  mutable Prism::Extent Placed;
  // Where the sweep starts, or not a number before a move is swept.
  Vec2 SweptFrom{std::numeric_limits<float>::quiet_NaN()};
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
  Prism& KeptForm() const override { return Form; }
  Vec3 HalfAxis(const Mat4& world, int axis) const { return world[axis] * (LocalSize[axis] / 2.f); }

  Vec3 LocalSize{1};
  mutable Prism Form;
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
  Prism& KeptForm() const override { return Form; }
  float WorldRadius(const Mat4& world) const;

  float LocalRadius = 0.5f;
  mutable Prism Form;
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
  Prism& KeptForm() const override { return Form; }

  float LocalRadius = 0.5f;
  float LocalHeight = 2;
  mutable Prism Form;
};
