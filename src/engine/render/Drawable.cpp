/*
 * Lists a drawable with the renderer while it is enabled, and marks its listed record stale
 * whenever it moves or changes layer.
 */
#include "engine/render/Drawable.h"

#include "engine/render/HidingMask.h"
#include "engine/render/Renderer.h"

void Drawable::Describe(Schema<Drawable>& schema) {
  schema.Inherit<Component>();
  DescribeSorting(schema);
  FIELDS(Material, ColorOverride, Mask);
}

Affine Drawable::Placement() const { return Affine(GetNode().WorldMatrix()); }

// Without local bounds, an empty rectangle is placed instead.
Rect2 Drawable::WorldBounds() const { return Placement().Around(LocalBounds().value_or(Rect2{})); }

void Drawable::WhenEnabled() { Renderer::Drawables().Add(*this, drawSlot); }

void Drawable::WhenDisabled() { Renderer::Drawables().Remove(drawSlot); }

void Drawable::WhenMoved() { ForgetRecord(); }

void Drawable::WhenLayerChanged() { ForgetRecord(); }

void Drawable::ForgetRecord() const {
  // Only clears a flag; an unlisted slot has no payload to mark.
  if (drawSlot.IsListed()) Renderer::Drawables().PayloadOf(drawSlot).IsFresh = false;
}
