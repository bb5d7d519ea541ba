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
  void WhenLayerChanged() override;
  // Asks the processor for what settling and filing the shape read, ahead of a walk over many (see
  // ActiveList::ForEachAhead): at stage 5 its first line and the one from its index on, at 4 the rest of it and its
  // node, at 3, 2 and 1 the node's parent, grandparent and great-grandparent. Working out the node's world matrix
  // climbs the stale ones: a hit box sits on a node of its own under a bone, under the root of a rig that the figure
  // holds.
  static constexpr int PrefetchStages = 5;
  // Inline, so that a walk's stages, which are constants there, each keep only their own branch.
  void Prefetch(int stage) const {
    if (stage == PrefetchStages) {
      __builtin_prefetch(this);
      return __builtin_prefetch(static_cast<const void*>(&Index));
    }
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

  static constexpr int NotIndexed = -1;

  void PlaceNow() const;

  // Laid out for the walks over the moved shapes, which read the component's first line and the two from the index on:
  // a move (Changed) writes only fields of the first of those, and a derived trigger fills the rest of it and the next
  // with what settling and its search read. Those before the index, on a line of their own, are read only by a tree's
  // moves and by the pairs that are found.
  uint64_t SerialNumber = 0;
  Vec2 IndexedCenter;
  alignas(EntityArena::Line) ShapeIndex* Index = nullptr;
  ActiveSlot ChangedSlot;
  // Where its index holds it: from 0 up a proxy in the tree, from -2 down a place in the list of those in the grid. The
  // two never hold it at once.
  int IndexPlace = NotIndexed;
  mutable bool IsPlaced = false;
};
