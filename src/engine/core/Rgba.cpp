/*
 * Turns colour text into channels and back. Without a leading "#" the text is looked up as a name
 * in any letter case, and with one its digits are read in groups. Both ways pass through whole
 * bytes, to which ToHex rounds again, so a parsed colour keeps its digits.
 */
#include "engine/core/Rgba.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::pair<std::string_view, uint32_t> Named[] = {
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},   {"fuchsia", 0xFF00FF},
    {"magenta", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},   {"gray", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000}, {"green", 0x008000},
    {"olive", 0x808000},     {"navy", 0x000080},   {"teal", 0x008080}};

}  // namespace

std::optional<Rgba> Rgba::Parse(std::string_view text) {
  if (!text.starts_with('#')) {
    const std::string lower = Strings::Lower(text);
    for (const auto& [name, rgb] : Named) {
      if (name == lower) return FromHex(rgb);
    }
    return {};
  }
  text.remove_prefix(1);
  // "F80" is three groups of one and "FF8000" three of two. Seven digits give a count of 3, but 3
  // * 2 is not 7, so they fail.
  const size_t digits = text.size() <= 4 ? 1 : 2, count = text.size() / digits;
  if ((count != 3 && count != 4) || count * digits != text.size()) return {};
  int channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < count; ++i) {
    const char *first = text.data() + i * digits, *last = first + digits;
    unsigned value = 0;
    // Reading stops at the first character that is no hex digit, so this refuses "G1" and "1G"
    // alike.
    if (std::from_chars(first, last, value, 16).ptr != last) return {};
    // Times 17 doubles a digit: 8 becomes 136, which is 0x88.
    channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Rgba::ToHex(bool withAlpha) const {
  const auto byte = [](float channel) { return FormatValue(Math::RoundToInt(Math::Clamp01(channel) * 255), "X2"); };
  return byte(r) + byte(g) + byte(b) + (withAlpha ? byte(a) : "");
}
