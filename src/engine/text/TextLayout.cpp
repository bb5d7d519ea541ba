/*
 * Turns a text into glyphs with running advances, then cuts it into lines from those sums.
 * Construction parses the tags, finds the permitted breaks and shapes each run of one face;
 * wrapping only reads the results, so it can be repeated for other widths. Characters, breaks and
 * glyphs share one index, the character's place in the parsed text.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/text/LineBreaks.h"

namespace {

bool IsControl(char32_t code) { return code < ' '; }
bool IsBlank(char32_t code) { return code <= ' ' || code == 0x3000; }

}  // namespace

TextLayout::TextLayout(std::string_view text, Font font, bool bold) : Source(RichText::Parse(text)) {
  std::vector<uint32_t> codes;
  codes.reserve(Source.size());
  for (const RichText::Character& character : Source) codes.push_back(character.Code == '\t' ? ' ' : character.Code);
  BreakAfter = FindLineBreaks(codes);
  ShapeRuns(codes, font, bold);

  Pen.assign(Source.size() + 1, 0);
  // Each advance goes to the slot after its character, so 0.5 and 0.6 sum to 0, 0.5, 1.1. A
  // character without a glyph of its own adds nothing.
  for (const Glyph& glyph : Shaped) Pen[glyph.Character + 1] += glyph.Advance;
  std::partial_sum(Pen.begin(), Pen.end(), Pen.begin());
}

void TextLayout::ShapeRuns(const std::vector<uint32_t>& codes, Font font, bool bold) {
  const int count = static_cast<int>(codes.size());
  const auto faceAt = [&](int i) { return IsControl(codes[i]) ? nullptr : &Fonts::FaceFor(codes[i], font, bold); };
  for (int first = 0, end = 0; first < count; first = end) {
    Typeface* face = faceAt(first);
    for (end = first + 1; end < count && faceAt(end) == face;) ++end;
    if (!face) continue;
    for (const Typeface::Glyph& glyph : face->Shape(codes, first, end - first)) Shaped.push_back({glyph, face});
  }
}

TextLayout::Line TextLayout::MakeLine(int first, int end) const {
  while (end > first && IsBlank(Source[end - 1].Code)) --end;
  // When the text ends in a line feed, first is one past the last character and has no Offset to
  // read.
  const int offset = first == 0 ? 0 : first < std::ssize(Source) ? Source[first].Offset : Source.back().End;
  return {first, end, offset, Pen[end] - Pen[first]};
}

std::vector<TextLayout::Line> TextLayout::Wrap(float width) const {
  constexpr float Slack = 0.01f;  // a box sized from a measure must hold that text despite rounding
  std::vector<Line> lines;
  const int count = static_cast<int>(Source.size());
  int first = 0;
  int lastBreak = 0;
  for (int i = 0; i < count; ++i) {
    if (Source[i].Code == '\n') {
      lines.push_back(MakeLine(first, i));
      first = i + 1;
      continue;
    }
    const bool takesRoom = !IsBlank(Source[i].Code) && Pen[i + 1] > Pen[i];
    // At width 3 and one em per character, "ab cdef" first breaks after the blank, then "cde" is
    // split from "f", as no break lies past the line's start. Requiring i > first leaves at least
    // one character on a line, however narrow the width.
    while (takesRoom && i > first && Pen[i + 1] - Pen[first] > width + Slack) {
      const bool splitsWord = lastBreak <= first;
      const int end = splitsWord ? i : lastBreak;
      lines.push_back(MakeLine(first, end));
      lines.back().SplitsWord = splitsWord;
      first = end;
    }
    if (BreakAfter[i]) lastBreak = i + 1;
  }
  lines.push_back(MakeLine(first, count));
  return lines;
}

float TextLayout::Advance() const { return Pen.back(); }

bool TextLayout::LacksGlyph() const {
  return std::any_of(Shaped.begin(), Shaped.end(), [](const Glyph& glyph) { return glyph.Id == 0; });
}
