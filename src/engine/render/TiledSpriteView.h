#pragma once

#include "engine/render/SpriteView.h"

// A rectangle filled with repeats of one sprite: floors and walls. The sprite's pivot anchors the whole rectangle.
class TiledSpriteView : public SpriteView {
 public:
  static void Describe(Schema<TiledSpriteView>& schema);

  std::optional<Rect2> LocalBounds() const override;
  void DrawPlaced(DrawList& list, const Affine& placement) override;

  Vec2 Dimensions{100, 100};  // pixels, 100 to the world unit
};
