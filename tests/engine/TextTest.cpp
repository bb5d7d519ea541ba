/*
 * Checks how tagged text is parsed, cut short and broken into lines, and that the fonts can draw
 * the scripts in use. The parsing tests call RichText alone. The wrapping tests go through
 * WrapLike, which turns a sample string into a box width and the resulting line offsets back into
 * pieces of the source, so an expected break reads as plain strings.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"

using testing::ElementsAre;

namespace {

// The lines of `text` in a box a little wider than `sample`, cut from the source.
std::vector<std::string> WrapLike(std::string_view text, std::string_view sample) {
  const float width = TextLayout(sample, Font::Default, false).Advance() + 0.1f;
  const auto lines = TextLayout(text, Font::Default, false).Wrap(width);
  std::vector<std::string> pieces;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A piece ends where the next line starts, and the last one at the end of the text, so the
    // pieces joined give the source again, with its spaces, newlines and tags.
    const size_t end = i + 1 < lines.size() ? lines[i + 1].Offset : text.size();
    pieces.emplace_back(text.substr(lines[i].Offset, end - lines[i].Offset));
  }
  return pieces;
}

TEST(RichText, TagsNestAndAnythingMalformedIsText) {
  const auto characters = RichText::Parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
  std::vector<uint32_t> colours;
  // A character outside any tag has no colour and counts as 0. Six digits get an alpha of FF, and
  // d takes the outer red again once the inner tag closes.
  for (const auto& character : characters) colours.push_back(character.Rgba.value_or(0));
  EXPECT_THAT(colours, ElementsAre(0, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, 0));

  for (const char* text : {"a < b", "<color=#12345>", "<color=#GG0000>", "<color=#FF0000", "<color=#"}) {
    EXPECT_EQ(RichText::Strip(text), text);
  }
  // A closing tag with nothing to close is dropped, while the broken opening tags above stay as
  // text.
  EXPECT_EQ(RichText::Strip("page two</color>"), "page two");
}

TEST(RichText, RevealCountsCharactersAndClosesItsTags) {
  const std::string text = "가<color=#FF0000>나다</color>라";
  EXPECT_EQ(RichText::Length(text), 4);
  EXPECT_EQ(RichText::Reveal(text, 0), "");
  EXPECT_EQ(RichText::Reveal(text, 1), "가");
  EXPECT_EQ(RichText::Reveal(text, 2), "가<color=#FF0000>나</color>");
  EXPECT_EQ(RichText::Reveal(text, 9), text);
}

TEST(TextLayout, LinesBreakWhereEachScriptAllows) {
  EXPECT_THAT(WrapLike("one two three", "one two th"), ElementsAre("one two ", "three"));
  // A newline at the end opens one more line, which is empty.
  EXPECT_THAT(WrapLike("ab\n\ncd\n", "wide enough"), ElementsAre("ab\n", "\n", "cd\n", ""));
  EXPECT_THAT(WrapLike("nnnnnnn", "nnn"), ElementsAre("nnn", "nnn", "n"));
  EXPECT_THAT(WrapLike("門が閉まる。戻れ", "門が閉まる"), ElementsAre("門が閉ま", "る。戻れ"));
  EXPECT_THAT(WrapLike("メインのアクティブスキル", "メインのアクティブスキ"),
              ElementsAre("メインの", "アクティブスキル"));
  EXPECT_THAT(WrapLike("スキル・セカンドウィンド", "スキル・セカンド"), ElementsAre("スキル・", "セカンドウィンド"));
  EXPECT_THAT(WrapLike("문이 닫히기", "문이 닫히"), ElementsAre("문이 ", "닫히기"));
  // A Korean word keeps its particle, after a Latin name or a bracket as after Hangul.
  EXPECT_THAT(WrapLike("왜 APEX가 왜", "왜 APEX"), ElementsAre("왜 ", "APEX가 ", "왜"));
  EXPECT_THAT(WrapLike("새 꾸러미을(를) 얻게", "새 꾸러미을("), ElementsAre("새 ", "꾸러미을(를) ", "얻게"));
  EXPECT_THAT(WrapLike("ภาษาไทยง่าย", "ภาษาไท"), ElementsAre("ภาษา", "ไทยง่าย"));
  // The dictionary does not know the game's borrowed names, and cut ไวลเดอร์ after ไว, leaving its ล to the next line.
  EXPECT_THAT(WrapLike("ลดจำนวนไวลเดอร์", "ลดจำนวนไวล"), ElementsAre("ลดจำนวน", "ไวลเดอร์"));
  EXPECT_THAT(WrapLike("<color=#FF0000>one</color> <color=#00FF00>two</color>", "one t"),
              ElementsAre("<color=#FF0000>one</color> ", "<color=#00FF00>two</color>"));
  // The box is only 0.1 wide here, and each line still takes one character, so wrapping goes
  // forward.
  EXPECT_THAT(WrapLike("ab", ""), ElementsAre("a", "b"));
}

TEST(TextLayout, EveryFontHasEveryScript) {
  for (const Font font : EnumValues<Font>()) {
    for (const bool bold : {false, true}) {
      EXPECT_FALSE(TextLayout("Aßç ờệ Жё 한글 かなカナ 漢體 ไทย ★→×…\n", font, bold).LacksGlyph()) << EnumName(font);
    }
  }
  // A private-use code point shows that LacksGlyph can answer yes.
  EXPECT_TRUE(TextLayout("\U0010FFFD", Font::Default, false).LacksGlyph());
}

}  // namespace
