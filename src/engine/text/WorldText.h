#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

// A text in the world, aligned on its node: a damage number, a name plate.
class WorldText : public Drawable, public TextBlock {
 public:
  WorldText();
  static void Describe(Schema<WorldText>& schema);

  std::optional<Rect2> LocalBounds() const override;
  void Draw(DrawList& list) override;

  Rgba Color;
  float UnitsPerPoint = 0.1f;  // the em is FontSize times this many world units
  float WrapWidth = 0;         // in world units; 0 never wraps

 private:
  Lines WrappedLines() const;
};
