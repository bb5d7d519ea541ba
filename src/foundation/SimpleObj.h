#pragma once

#include "engine/Core.h"

// The axes along which a translation is meant.
enum class Axes { Own, World };

// Base of the game's small scene objects: removal, sorting hooks, and movement that stays on the drawing plane.
class SimpleObj : public Component {
 public:
  virtual void OnAwake() { Trans = NodeRef(); }
  virtual void Remove() {}
  // In scaled seconds. It never happens if the object is deactivated first.
  virtual void DelayRemove(float delay) { StartRoutine(_DelayRemove(delay)); }
  virtual Routine _DelayRemove(float delay);
  virtual void SetSortingLayer(int /*layer*/) {}
  virtual void SetSortingOrder(int /*order*/) {}
  virtual void Translate(Vec3 translation, Axes axes = Axes::Own);
  void SetSorting(int layer, int order);

  void WhenCreated() override { OnAwake(); }

  Ref<SceneNode> Trans;
  bool IsDelayRemove = false;
};

// A SimpleObj that goes back to the pool when it is removed.
class SimplePoolObj : public SimpleObj {
 public:
  void Remove() override;
};
