/*
 * Builds one rectangle from the pixel size, in world units, for both the bounds and the tiled
 * area, so that the two agree.
 */
#include "engine/render/TiledSpriteView.h"

REGISTER_COMPONENT(TiledSpriteView);

void TiledSpriteView::Describe(Schema<TiledSpriteView>& schema) {
  schema.Inherit<SpriteView>();
  FIELDS(Dimensions);
}

std::optional<Rect2> TiledSpriteView::LocalBounds() const {
  // Without a sprite the bounds are default, not absent.
  return Sprite() ? Scaling().Around(FrameOfSize(Dimensions / SpriteDef::PixelsPerUnit)) : Rect2{};
}

void TiledSpriteView::DrawPlaced(DrawList& list, const Affine& placement) {
  if (!Sprite()) return;
  list.AddTiled(*Sprite(), placement * Scaling(), FrameOfSize(Dimensions / SpriteDef::PixelsPerUnit),
                Sprite()->UntrimmedBounds.Size(), Color);
}
