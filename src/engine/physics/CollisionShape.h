#pragma once

#include "engine/Core.h"
#include "engine/core/Prefetch.h"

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
  // Asks the processor for what settling and filing the shape read, ahead of a walk over many (see
  // ActiveList::ForEachAhead): at stage 5 its first lines, at 4 the rest of it and its node, at 3, 2 and 1 the node's
  // parent, grandparent and great-grandparent. Working out the node's world matrix climbs the stale ones: a hit box
  // sits on a node of its own under a bone, under the root of a rig that the figure holds.
  static constexpr int PrefetchStages = 5;
  // Inline, so that a walk's stages, which are constants there, each keep only their own branch.
  void Prefetch(int stage) const {
    if (stage == PrefetchStages) return PrefetchLines(this, sizeof(CollisionShape));
    if (stage == PrefetchStages - 1) {
      PrefetchOwn();
      return GetNode().PrefetchWorld();
    }
    // Each link read here was asked for at the stage before.
    const SceneNode* node = &GetNode();
    for (int up = stage; up < PrefetchStages - 1 && node; ++up) node = node->PeekParent();
    if (node) node->PrefetchWorld();
  }

 protected:
  virtual ShapeIndex& HomeIndex() const = 0;
  // The part of the plane in which queries must consider it.
  virtual Rect2 Footprint() const = 0;
  // Rebuilds the world-space form from the node's transform.
  virtual void Place() const = 0;
  // After any change of form or place.
  virtual void Changed();
  // Before any use of the world-space form. The search for contacts asks it many times of each shape.
  void Settle() const {
    if (!IsPlaced) PlaceNow();
  }
  // The lines of the shape beyond those of CollisionShape that settling it reads.
  virtual void PrefetchOwn() const {}

 private:
  friend class ShapeIndex;

  static constexpr int NoProxy = -1;

  void PlaceNow() const;

  // Laid out for the walks over the moved shapes. A move (Changed) writes only the fields from the index on, which
  // open the component's third line, and a derived trigger fills the rest of that line and the next with what its
  // search reads; those before the index, on the second line, are read only by refiling the shape in the grid (its
  // margin, which every move asks for), by a tree's moves and by the pairs that are found.
  uint64_t SerialNumber = 0;
  uint32_t FiledAt = 0;  // its place in the list of those in the grid
  Vec2 IndexedCenter;
  std::optional<Rect2> GridMargin;  // in the index's grid: the footprint, grown, that its cells were chosen for
  ShapeIndex* Index = nullptr;
  ActiveSlot ChangedSlot;
  int Proxy = NoProxy;  // in the index's tree
  mutable bool IsPlaced = false;
};
