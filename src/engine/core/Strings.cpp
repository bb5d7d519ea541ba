/*
 * Reads and writes UTF-8 and does plain text work on it. Next and Append handle one character
 * each; Decode and Encode loop over them, and Length and Slice count in the decoded characters.
 * The other tools work on bytes and leave malformed ones as they are.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own and may not stand in UTF-8.
bool IsScalar(char32_t character) { return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF); }

// Bytes outside first..last are kept, so the parts of longer UTF-8 characters pass through.
std::string Shift(std::string_view text, char first, char last, int by) {
  std::string shifted(text);
  for (char& c : shifted) c = c >= first && c <= last ? static_cast<char>(c + by) : c;
  return shifted;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Strings::Trim(text);
  // from_chars takes no "+", so one is dropped. "+-5" keeps its plus and fails, where dropping it
  // would read -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, a number out of range and left-over characters all give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

namespace Strings {

// The offset must be inside the text. It moves by at least one byte even on bad input, so a loop
// over Next ends.
char32_t Next(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  // The leading one bits give the length: 0xE2 has three. A stray continuation byte has one and is
  // refused.
  const int length = std::countl_one(lead);
  if (length < 2 || length > 4) return Replacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, ++offset) {
    // The offset stays on the byte that does not fit, so a cut-off sequence before "A" gives
    // U+FFFD and then "A".
    if (offset >= text.size() || (text[offset] & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (text[offset] & 0x3F);
  }
  // The least value that needs each length. The bytes C0 80 decode to 0, below 0x80, and are
  // refused as overlong.
  constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  return character >= Least[length] && IsScalar(character) ? character : Replacement;
}

void Append(std::string& text, char32_t character) {
  if (!IsScalar(character)) character = Replacement;
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The shift makes the length mark in the low byte: a tail of 2 gives 0xE0, so U+20AC becomes E2
  // 82 AC.
  text.push_back(static_cast<char>((0xFF80 >> tail) | (character >> (6 * tail))));
  for (int i = tail - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F)));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters.push_back(Next(text, offset));
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Slice(std::string_view text, int first, int count) {
  const std::u32string characters = Decode(text);
  // A start past the end is cut to the end, as substr would throw there. A negative start becomes
  // 0 without shortening the count.
  return Encode(characters.substr(std::min<size_t>(std::max(first, 0), characters.size()), std::max(count, 0)));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. Text put in is not searched again, so "aa" with "a"
  // replaced by "aa" ends as "aaaa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Upper(std::string_view text) { return Shift(text, 'a', 'z', 'A' - 'a'); }
std::string Lower(std::string_view text) { return Shift(text, 'A', 'Z', 'a' - 'A'); }

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseReal(std::string_view text) { return ParseWhole<double>(text); }

}  // namespace Strings
