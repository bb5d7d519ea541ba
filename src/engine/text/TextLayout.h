#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

// A text shaped into glyphs. Lengths are in ems, so one layout serves every size and can be wrapped at any width
// without shaping again.
class TextLayout {
 public:
  struct Glyph : Typeface::Glyph {
    Typeface* Face = nullptr;
  };

  struct Line {
    int First = 0;  // characters [First, End), without the blanks and the line feed that end the line
    int End = 0;
    int Offset = 0;  // byte of the source at which the line starts
    float Width = 0;
    bool SplitsWord = false;  // a word longer than the line had to be cut
  };

  TextLayout() = default;
  TextLayout(std::string_view text, Font font, bool bold);

  // Lines no wider than `width`, which may be infinite. An empty text has one empty line.
  std::vector<Line> Wrap(float width) const;

  // The sum of all advances, blanks included.
  float Advance() const;
  bool LacksGlyph() const;

  const std::vector<RichText::Character>& Characters() const { return Source; }
  const std::vector<Glyph>& Glyphs() const { return Shaped; }

 private:
  void ShapeRuns(const std::vector<uint32_t>& codes, Font font, bool bold);
  Line MakeLine(int first, int end) const;

  std::vector<RichText::Character> Source;
  std::vector<Glyph> Shaped;
  std::vector<float> Pen{0};  // Pen[i]: the advance of all characters before i
  std::vector<bool> BreakAfter;
};
