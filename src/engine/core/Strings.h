#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text tools that ignore the locale.
namespace Strings {

// A malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);
// Reads the character at `offset` and moves past it.
char32_t Next(std::string_view text, size_t& offset);
// In characters, not bytes.
int Length(std::string_view text);
std::string Slice(std::string_view text, int first, int count);

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
// ASCII letters only.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

// The whole text must be the number, apart from blanks round it and a leading "+".
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

}  // namespace Strings
