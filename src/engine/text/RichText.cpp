/*
 * Splits a text into visible characters and colour tags in a single walk that the other functions
 * build on. The walk keeps a stack of open colours and gives each character its bytes, its depth
 * and the innermost colour. Only well-formed tags are consumed; a malformed one stays in place and
 * is read character by character.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace RichText {
namespace {

constexpr std::string_view OpenTag = "<color=#";
constexpr std::string_view CloseTag = "</color>";

// Reads an opening tag at the front of `rest` and steps over it.
std::optional<uint32_t> TakeOpenTag(std::string_view& rest) {
  if (!rest.starts_with(OpenTag)) return std::nullopt;
  const char* digits = rest.data() + OpenTag.size();
  const char* limit = rest.data() + rest.size();
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits, limit, value, 16);
  const auto count = end - digits;
  // Nine or more significant digits overflow and set the error, and the test against limit must
  // come before end is read. On failure the text is left untouched.
  if (error != std::errc() || end == limit || *end != '>' || (count != 6 && count != 8)) return std::nullopt;
  rest.remove_prefix(end + 1 - rest.data());
  // Six digits get full opacity: FF8800 becomes FF8800FF.
  return count == 6 ? value << 8 | 0xFF : value;
}

char32_t TakeCode(std::string_view& rest) {
  size_t length = 0;
  const char32_t code = Strings::Next(rest, length);
  rest.remove_prefix(length);
  return code;
}

// Calls `visit(character, itsBytes)` for each visible character.
template <class Visit>
void Walk(std::string_view text, Visit visit) {
  std::vector<uint32_t> open;
  std::string_view rest = text;
  const auto position = [&] { return static_cast<int>(text.size() - rest.size()); };
  int offset = 0;
  while (!rest.empty()) {
    if (const auto rgba = TakeOpenTag(rest)) {
      open.push_back(*rgba);
    } else if (rest.starts_with(CloseTag)) {
      // A stray one is dropped too: cutting a text into pages leaves some behind.
      if (!open.empty()) open.pop_back();
      rest.remove_prefix(CloseTag.size());
      offset = position();
    } else {
      const int first = position();
      // The braces evaluate left to right, so the second position() already lies past the
      // character. In "a<color=#FF0000>b</color>c", b has Offset 1, End 17 and Depth 1, while c
      // starts at 25, after the closing tag.
      Character character{TakeCode(rest), offset, position(), static_cast<int>(open.size()), std::nullopt};
      if (!open.empty()) character.Rgba = open.back();
      offset = position();
      visit(character, text.substr(first, offset - first));
    }
  }
}

}  // namespace

std::vector<Character> Parse(std::string_view text) {
  std::vector<Character> characters;
  characters.reserve(text.size());
  Walk(text, [&](const Character& character, std::string_view) { characters.push_back(character); });
  return characters;
}

std::string Strip(std::string_view text) {
  std::string plain;
  // The source bytes are copied, so invalid ones stay as they were instead of turning into U+FFFD.
  Walk(text, [&](const Character&, std::string_view bytes) { plain += bytes; });
  return plain;
}

int Length(std::string_view text) {
  int length = 0;
  Walk(text, [&](const Character&, std::string_view) { ++length; });
  return length;
}

std::string Reveal(std::string_view text, int count) {
  if (count <= 0) return {};
  const std::vector<Character> characters = Parse(text);
  if (count >= std::ssize(characters)) return std::string(text);
  const Character& last = characters[count - 1];
  std::string shown(text.substr(0, last.End));
  // The cut falls right after the last character, before any closing tags that follow it, so one
  // is added for each level still open.
  for (int i = 0; i < last.Depth; ++i) shown += CloseTag;
  return shown;
}

}  // namespace RichText
