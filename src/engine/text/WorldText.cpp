/*
 * Places a text block in the world, converting its ems to world units through FontSize *
 * UnitsPerPoint.
 */
#include "engine/text/WorldText.h"

REGISTER_COMPONENT(WorldText);

WorldText::WorldText() { FontSize = 3; }

void WorldText::Describe(Schema<WorldText>& schema) {
  schema.Inherit<Drawable>();
  schema.Inherit<TextBlock>();
  FIELDS(Color, UnitsPerPoint, WrapWidth);
}

WorldText::Lines WorldText::WrappedLines() const {
  // A WrapWidth of 3 with an em of 0.3 allows 10 ems.
  return Shaped().Wrap(WrapWidth > 0 ? WrapWidth / (FontSize * UnitsPerPoint) : Math::Infinity);
}

std::optional<Rect2> WorldText::LocalBounds() const {
  const Vec2 size = Extent(WrappedLines()) * FontSize * UnitsPerPoint;
  const Vec2 corner = -size * FractionOf(Align);
  return Rect2::Between(corner, corner + size).Grown(Outline * UnitsPerPoint);
}

void WorldText::Draw(DrawList& list) {
  // The empty box makes Paint align the text about the node, matching LocalBounds.
  Paint(list, Placement(), {}, WrappedLines(), FontSize * UnitsPerPoint, {Color, Rgba::White});
}
