#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"

class HidingMask;
struct SpriteDef;

// What culling reads of a drawable that keeps a record (a plain sprite view), in one dense array beside the others':
// made again only once the drawable, its node's placement or layer, or the sorting groups have changed, so that a frame
// reads the array rather than the drawable, its node and its sprite. It also holds the drawable's own fields as they
// were, for a look that they are unchanged.
struct DrawRecord {
  bool IsFresh = false;  // false until it is made, and again once what it was made of changes
  bool IsKept = false;   // false: culled and drawn from the drawable itself
  bool InGroup = false;  // a sorting group was enabled on or above its node
  bool FlipX = false;
  bool FlipY = false;
  bool SideLeftAsMade = true;  // the drawn record has not been written since the drawable joined
  uint32_t GroupEpoch = 0;     // of the sorting groups, when InGroup was found
  int Layer = 0;               // the node's
  float Z = 0;                 // the node's, in the world
  Rect2 Bounds;                // in the world
  int SortingLayerId = 0;
  int SortingOrder = 0;
  const ::Material* Material = nullptr;  // kept alive by the drawn record
  const SpriteDef* Sprite = nullptr;     // the same
  Rgba Color;
  Vec2 Scale;
  Vec2 Size;
  std::optional<Rgba> ColorOverride;
};

// What drawing reads of it, in a second array in the same order.
struct DrawnRecord {
  Shared<::Material> Material;
  std::optional<Rgba> ColorOverride;
  Shared<const SpriteDef> Sprite;
  const ::Texture* Texture = nullptr;
  bool IsOpaque = false;  // the sprite's
  bool DrawsNothing = false;
  DrawList::SpriteQuad Quad;
};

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

  // Fills the record from the drawable's own fields, given its placement, and says whether it is a kind that keeps one.
  virtual bool Keep(DrawRecord& /*record*/, DrawnRecord& /*drawn*/, const Affine& /*placement*/) const { return false; }

  // Asks the processor to fetch what LocalBounds and Draw read beyond the drawable and its node, ahead of a walk over
  // many drawables.
  virtual void Prefetch() const {}

  // A subclass that overrides these calls them too, but for WhenMoved in a class that keeps no record.
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenMoved() override;
  void WhenLayerChanged() override;

 protected:
  // Its record, if it keeps one, must be made again.
  void ForgetRecord() const;

 private:
  ActiveSlot drawSlot;
};
