/*
 * Keeps a text shaped for its current style and draws it line by line into a box. Const methods
 * refresh the cached layout when needed; size, spacing and outline are applied later, because the
 * layout is in ems. Painting walks the glyphs once per pass and moves a pen along each line. The
 * lines passed in must come from the current layout, since they index its characters.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/GlyphAtlas.h"

namespace {

constexpr float StandardLeading = 1.25f;
constexpr float BaselineBelowMiddle = 0.36f;  // half the height of a capital, so that capitals look centred

// Draws glyphs of one size from pictures made for about the size that they have on the target.
class GlyphPainter {
 public:
  GlyphPainter(DrawList& list, const Affine& place, float size, bool snap) : List(list), Place(place), Size(size) {
    const float shown = size * Math::Length(place.Y) * list.PixelsPerUnit();
    Pixels = PictureSize(shown);
    const bool upright = place.X.y == 0 && place.Y.x == 0 && place.X.x > 0 && Math::NearlyEqual(place.X.x, place.Y.y);
    // Snapping draws the picture one to one, so it is limited to upright, evenly scaled text whose
    // picture size is neither clamped nor coarse.
    Snaps = snap && upright && shown <= MaxExactPixels && shown >= MinPixels;
  }

  void Add(const TextLayout::Glyph& glyph, Vec2 pen, float outline, Rgba color) const {
    constexpr int Steps = GlyphAtlas::StepsPerPixel;
    GlyphAtlas::Key key{glyph.Face, glyph.Id, static_cast<uint8_t>(Pixels)};
    // Rounding up keeps a thin outline from vanishing: 0.1 at size 20 with a 40-pixel picture is
    // 0.8 steps and becomes 1.
    key.Outline = static_cast<uint8_t>(Math::Clamp(Math::CeilToInt(outline / Size * Pixels * Steps), 0, 255));
    Affine at(Place.X * (Size / Pixels), Place.Y * (Size / Pixels), Place(pen));
    if (Snaps) {
      const float left = std::floor(at.Origin.x);
      key.Shift = static_cast<uint8_t>(Math::ToInt((at.Origin.x - left) * Steps));
      at = Affine({1, 0}, {0, 1}, {left, std::round(at.Origin.y)});
    }
    const GlyphAtlas::Picture& picture = GlyphAtlas::Inst().Find(key);
    if (picture.Page) List.AddRect(*picture.Page, at, picture.Bounds, picture.Uv, color);
  }

 private:
  static constexpr int MinPixels = 4, MaxExactPixels = 64, MaxPixels = 240;

  // Large sizes come in coarse steps, so that a growing text does not fill the atlas.
  static int PictureSize(float shown) {
    constexpr int CoarseStep = 16;
    if (shown <= MaxExactPixels) return std::max(Math::RoundToInt(shown), MinPixels);
    // 70 becomes 80, and anything above 224 becomes 240, which still fits the key's byte.
    return Math::Clamp(Math::CeilToInt(shown / CoarseStep), 1, MaxPixels / CoarseStep) * CoarseStep;
  }

  DrawList& List;
  Affine Place;
  float Size;
  int Pixels;
  bool Snaps;
};

Rgba FromTag(uint32_t rgba) { return Rgba::FromHex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255); }

}  // namespace

void TextBlock::Describe(Schema<TextBlock>& schema) {
  FIELDS(Text, Font, Bold, FontSize, Align, LineSpacing, Outline, OutlineColor, VisibleCharacters);
}

const TextLayout& TextBlock::Shaped() const {
  const ::Font regional = Fonts::RegionalFor(Font);
  // Font itself is not compared, only the font that decides its regional forms. Line height is not
  // part of the layout and is looked up separately.
  if (Cache.Text != Text || Cache.Regional != regional || Cache.Bold != Bold) {
    Cache = {Text, regional, Bold, Cache.Revision + 1, TextLayout(Text, Font, Bold)};
  }
  return Cache.Layout;
}

int TextBlock::Revision() const {
  Shaped();
  return Cache.Revision;
}

float TextBlock::AdvanceOf(std::string_view text) const { return TextLayout(text, Font, Bold).Advance() * FontSize; }

float TextBlock::LinePitch() const { return LineSpacing > 0 ? LineSpacing * Fonts::LineHeight(Font) : StandardLeading; }

Vec2 TextBlock::Extent(const Lines& lines) const {
  // Needs at least one line, which Wrap guarantees. Three lines at a pitch of 1.5 take 1.25 + 2 *
  // 1.5 = 4.25 ems.
  Vec2 extent(0, StandardLeading + static_cast<float>(lines.size() - 1) * LinePitch());
  for (const TextLayout::Line& line : lines) extent.x = std::max(extent.x, line.Width);
  return extent;
}

void TextBlock::Paint(DrawList& list, const Affine& place, const Rect2& box, const Lines& lines, float size,
                      const Brush& brush) const {
  if (Text.empty() || !(size > 0)) return;
  const TextLayout& layout = Shaped();
  const GlyphPainter painter(list, place, size, brush.SnapToPixels);
  const Vec2 align = FractionOf(Align);
  // An align.y of 1 puts the text at the top of the box, 0 at the bottom.
  const float top = box.Top() - (box.height - Extent(lines).y * size) * (1 - align.y);
  const int visible = VisibleCharacters < 0 ? INT32_MAX : VisibleCharacters;

  const auto paintAll = [&](float outline) {
    auto glyph = layout.Glyphs().begin();
    Vec2 pen(0, top - (StandardLeading / 2 + BaselineBelowMiddle) * size);
    for (const TextLayout::Line& line : lines) {
      pen.x = box.x + (box.width - line.Width * size) * align.x;
      // The iterator runs on from line to line, so glyphs must be in character order. The visible
      // limit only stops the drawing: line widths still count hidden characters, so nothing shifts
      // as a text is revealed.
      for (; glyph != layout.Glyphs().end() && glyph->Character < std::min(line.End, visible); ++glyph) {
        // Blanks trimmed from the end of the line before are passed over without moving the pen.
        if (glyph->Character < line.First) continue;
        const auto& tag = layout.Characters()[glyph->Character].Rgba;
        Rgba color = tag ? FromTag(*tag) * Rgba::White.WithAlpha(brush.Color.a) : brush.Color;
        if (outline > 0) color = OutlineColor.WithAlpha(OutlineColor.a * color.a);
        painter.Add(*glyph, pen + Vec2(glyph->OffsetX, glyph->OffsetY) * size, outline, color * brush.Tint);
        pen.x += glyph->Advance * size;
      }
      pen.y -= LinePitch() * size;
    }
  };
  // All outlines go first, or each would bite into the letter before it.
  if (Outline > 0) paintAll(Outline * size / FontSize);
  paintAll(0);
}
