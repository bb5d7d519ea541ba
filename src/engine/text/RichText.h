#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Shown texts may hold nested <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> tags. Anything else in angle brackets
// is ordinary text.
namespace RichText {

// One character that the reader sees.
struct Character {
  char32_t Code = 0;
  int Offset = 0;                // of its first byte in the source, or of the opening tags just before it
  int End = 0;                   // past its last byte
  int Depth = 0;                 // tags open around it
  std::optional<uint32_t> Rgba;  // of the innermost tag
};

// Bytes that are not UTF-8 read as U+FFFD.
std::vector<Character> Parse(std::string_view text);

// The text without its tags.
std::string Strip(std::string_view text);

// How many characters the reader sees.
int Length(std::string_view text);

// The first `count` visible characters with their tags, all closed: one step of a typewriter.
std::string Reveal(std::string_view text, int count);

}  // namespace RichText
