#pragma once

#include "engine/render/Drawable.h"

// A rectangle of one colour, one unit square round the node before scaling, painted without a texture. For fills as
// large as the screen, such as the dark of the night: a software rasteriser reads a texel at every pixel of a sprite,
// and one more draw call costs it far less than that.
class FillView : public Drawable {
 public:
  static void Describe(Schema<FillView>& schema);

  std::optional<Rect2> LocalBounds() const override { return Square; }
  void Draw(DrawList& list) override;

  Rgba Color{1, 1, 1, 1};

 private:
  static constexpr Rect2 Square{-0.5f, -0.5f, 1, 1};
};
