#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"

class HidingMask;

// Something in the world that cameras draw while it is enabled and its node is active. Drawables are painted by sorting
// layer, then order, then far to near, then in the order in which they were enabled.
class Drawable : public Component {
 public:
  // Templates give "SortingLayer" by name, and "Material" as a shader's name.
  static void Describe(Schema<Drawable>& schema);

  // Adds its triangles in world coordinates. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;
  // The same, given the node's placement in the world (Placement) as the camera's culling read it just before, so that
  // drawing need not read the node again.
  virtual void DrawPlaced(DrawList& list, const Affine& /*placement*/) { Draw(list); }
  // Encloses what Draw adds, in the node's own space; cameras skip what is out of view. None: never skipped.
  virtual std::optional<Rect2> LocalBounds() const { return std::nullopt; }
  // The same in the world; an empty rectangle at the node when there are no bounds.
  Rect2 WorldBounds() const;
  // From the node's space to the world.
  Affine Placement() const;

  int SortingLayerId = 0;
  int SortingOrder = 0;
  Shared<::Material> Material;        // may be shared with other drawables; empty is the default material
  std::optional<Rgba> ColorOverride;  // replaces the material's "_Color" for this drawable alone
  Ref<HidingMask> Mask;               // the part of this drawable under the mask is not drawn

  // Asks the processor to fetch what LocalBounds and Draw read beyond the drawable and its node, ahead of a walk over
  // many drawables.
  virtual void Prefetch() const {}

  // A subclass that overrides these calls them too.
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  ActiveSlot drawSlot;
};
