/*
 * Joins and cleans strings, names language flags and wraps text to a label's width. Wrapping cuts
 * the text into tokens, which are characters for JPN, CHT and THA and words for other languages,
 * and then places them one by one. Once the line limit is passed, the remaining tokens go to the
 * second string.
 */
#include "foundation/Util.Text.h"

#include "data/Enums.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Text.h"
#include "player/USER.h"
#include "player/UserOption.h"

namespace {

// Single characters, except that a "[...]" tag is one token.
std::vector<std::string> CharacterTokens(std::string_view text) {
  std::vector<std::string> tokens;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    if (Strings::Next(text, offset) == '[') {
      offset = text.find(']', start);
      // The increment steps past the closing bracket, so the token includes it. A bracket that is
      // never closed ends the scan: "ab[cd" gives "a" and "b".
      if (offset++ == text.npos) break;
    }
    tokens.emplace_back(text.substr(start, offset - start));
  }
  return tokens;
}

std::vector<std::string> WordTokens(std::string_view text) {
  // The padding makes a newline a token of its own: "a\nb" gives "a", "\n" and "b". Repeated
  // spaces leave empty tokens, which are erased next.
  std::vector<std::string> tokens = Strings::Split(Strings::Replace(text, "\n", " \n "), ' ');
  std::erase(tokens, "");
  return tokens;
}

}  // namespace

namespace Util {

std::string CreateSplitString(const std::vector<std::string>& values, char sp) { return Extension::ToData(values, sp); }

std::string PathCombine(std::vector<std::string> pathArray) {
  std::erase(pathArray, "");
  return Strings::Join(pathArray, "/");
}

std::string RemoveColorTag(std::string str) {
  for (int i = 0; i < 10; ++i) {
    const size_t open = str.find('['), close = str.find(']');
    // With no "[" left, `open` is npos and exceeds any position, so this ends the loop too.
    // "a]b[c]" comes back unchanged.
    if (close == str.npos || open > close) break;
    str.erase(open, close - open + 1);
  }
  return str;
}

std::array<std::string, 2> WrapText(Ref<GuiLabel> label, std::string_view text, float maxLineWidth, int maxLine) {
  const eLanguage language = USER::Option()->Language;
  const bool byCharacter = language == eLanguage::JPN || language == eLanguage::CHT || language == eLanguage::THA;
  const std::string gap = byCharacter ? "" : " ";
  std::array<std::string, 2> parts;
  int line = 1;
  float used = 0;
  const auto overflows = [&] { return maxLine > 0 && line > maxLine; };
  for (const std::string& token : byCharacter ? CharacterTokens(text) : WordTokens(text)) {
    const float width = byCharacter && token.starts_with('[') ? 0 : label->AdvanceOf(token);
    // A token that exactly reaches the width also wraps. After the last allowed line this test is
    // off, so later newlines stay in the second string and a further call can lay it out.
    if (!overflows() && (token == "\n" || used + width >= maxLineWidth)) {
      ++line;
      used = 0;
      if (!overflows()) parts[0] += '\n';
      if (token == "\n") continue;
    }
    // The bool is the index: 0 while lines remain, 1 afterwards.
    parts[overflows()] += token + gap;
    used += width + label->AdvanceOf(gap);
  }
  return parts;
}

std::string GetLanguageFlag(eLanguage type) {
  const std::string name = EnumName(type);
  // Looking the name up again tests whether the value is a declared one; if not, ENG stands in.
  return Strings::Lower(EnumFromName<eLanguage>(name) ? name : EnumName(eLanguage::ENG));
}

}  // namespace Util
