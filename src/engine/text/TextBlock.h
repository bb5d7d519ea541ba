#pragma once

#include "engine/Core.h"
#include "engine/core/Alignment.h"
#include "engine/text/TextLayout.h"

class DrawList;
struct Affine;

// A text and its style: what a label on the screen and a text in the world have in common. Set the fields freely;
// the text is shaped again only when something that matters has changed.
class TextBlock {
 public:
  static void Describe(Schema<TextBlock>& schema);

  // The sum of the advances of another text in this font and size.
  float AdvanceOf(std::string_view text) const;
  bool LacksGlyph() const { return Shaped().LacksGlyph(); }

  std::string Text;  // may hold colour tags, see RichText
  ::Font Font = ::Font::Default;
  bool Bold = true;
  float FontSize = 22;
  Alignment Align = Alignment::Center;
  // Times the font's own line height. 0 is the standard leading, which is the same in every font.
  float LineSpacing = 0;
  float Outline = 0;  // its width, in the units of FontSize
  Rgba OutlineColor = Rgba::FromHex(0x10141B);
  // Only this many characters are drawn, where the whole text puts them. Negative is all.
  int VisibleCharacters = -1;

 protected:
  using Lines = std::vector<TextLayout::Line>;

  struct Brush {
    Rgba Color;  // of what no tag colours; its alpha holds for all
    Rgba Tint;
    bool SnapToPixels = false;
  };

  const TextLayout& Shaped() const;
  // Changes whenever the text is shaped anew.
  int Revision() const;
  // In ems.
  float LinePitch() const;
  Vec2 Extent(const Lines& lines) const;
  void Paint(DrawList& list, const Affine& place, const Rect2& box, const Lines& lines, float size,
             const Brush& brush) const;

 private:
  mutable struct {
    std::string Text;
    ::Font Regional = ::Font::Default;
    bool Bold = false;
    int Revision = 0;
    TextLayout Layout;
  } Cache;
};
