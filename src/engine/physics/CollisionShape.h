#pragma once

#include "engine/Core.h"

class ShapeIndex;

// What solids and triggers share: a shape that follows its node, and that queries can find while it is active and
// enabled. Its place in the world is worked out only after a change, so one that stands still costs nothing.
class CollisionShape : public Component {
 public:
  // Rises with each enabling. It breaks every tie, so that no order depends on an address.
  uint64_t Serial() const { return SerialNumber; }
  bool IsOnLayers(Layers::Mask mask) const { return Layers::Holds(mask, GetNode().Layer()); }

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenMoved() override { Changed(); }

 protected:
  virtual ShapeIndex& HomeIndex() const = 0;
  // The part of the plane in which queries must consider it.
  virtual Rect2 Footprint() const = 0;
  // Rebuilds the world-space form from the node's transform.
  virtual void Place() const = 0;
  // After any change of form or place.
  virtual void Changed();
  // Before any use of the world-space form.
  void Settle() const;

 private:
  friend class ShapeIndex;

  static constexpr int NoProxy = -1;

  ShapeIndex* Index = nullptr;
  int Proxy = NoProxy;  // in the index's tree
  Vec2 IndexedCenter;
  std::optional<Rect2> GridMargin;  // in the index's grid: the footprint, grown, that its cells were chosen for
  size_t FiledAt = 0;               // its place in the list of those in the grid
  ActiveSlot ChangedSlot;
  uint64_t SerialNumber = 0;
  mutable bool IsPlaced = false;
};
