/*
 * Reads a small part of CSS, one class rule to a line, into a map of styles by class name. The
 * constructor does all the parsing and adds the darker, lighter and outline classes of each plain
 * colour, so that Find is a mere lookup. Input outside the expected form throws ArtError with its
 * line number.
 */
#include "packer/art/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "packer/art/SvgNode.h"

namespace {

// Shadows lean to a cool violet and lights to a warm cream, which keeps every colour under the same sky.
constexpr unsigned ShadowTone = 0x1d1836;
constexpr unsigned LightTone = 0xfff6d8;

std::string Blend(const std::string& color, unsigned toward, float amount) {
  const auto from = static_cast<unsigned>(std::stoul(color.substr(1), nullptr, 16));
  std::string blended = "#";
  for (int shift : {16, 8, 0}) {
    const auto channel = [shift](unsigned rgb) { return static_cast<float>(rgb >> shift & 0xff); };
    blended += fmt::format("{:02x}", std::lround(std::lerp(channel(from), channel(toward), amount)));
  }
  return blended;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  return first == std::string_view::npos ? ""
                                         : std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

}  // namespace

Palette::Palette(const std::string& css, const std::string& shownName) {
  int lineNumber = 0;
  for (size_t start = 0; start < css.size();) {
    // The last line may lack its line break: find then gives npos, and min turns that into the end
    // of the text.
    const size_t end = std::min(css.find('\n', start), css.size());
    std::string line = css.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Everything from the comment mark on is dropped, so a comment must be the last thing on its
    // line.
    line = Trimmed(line.substr(0, line.find("/*")));
    if (line.empty()) continue;

    const std::vector<std::string> pieces = SplitWords(line, "{}");
    const ArtError malformed(shownName, lineNumber, "expected one rule on the line: .name { property: value; ... }");
    if (line.front() != '.' || pieces.size() != 2) throw malformed;
    Style style;
    // Trimming first removes the blank after the last semicolon, which would otherwise count as a
    // malformed declaration.
    for (const std::string& declaration : SplitWords(Trimmed(pieces[1]), ";")) {
      const std::vector<std::string> sides = SplitWords(declaration, ":");
      if (sides.size() != 2) throw malformed;
      style[Trimmed(sides[0])] = Trimmed(sides[1]);
    }
    const std::string name = Trimmed(pieces[0]).substr(1);
    // Names made from an earlier colour are taken too: after ".leaf", a rule for ".leaf-dark"
    // fails.
    if (!classes.emplace(name, style).second) throw ArtError(shownName, lineNumber, "a second class " + name);
    // Classes with more than a fill, or with a fill such as "none", stay as written and get no
    // tones.
    if (style.size() != 1 || !style.contains("fill") || !IsColor(style["fill"])) continue;

    const std::string& base = style["fill"];
    for (const auto& [tone, color] :
         Style{{name, base}, {name + "-dark", Darker(base)}, {name + "-light", Lighter(base)}}) {
      classes[tone] = {{"fill", color}};
      classes["line-" + tone] = {{"fill", "none"}, {"stroke", color}};
    }
  }
}

const Palette::Style* Palette::Find(const std::string& name) const {
  const auto found = classes.find(name);
  return found == classes.end() ? nullptr : &found->second;
}

std::string Palette::Darker(const std::string& color) { return Blend(color, ShadowTone, 0.3f); }

std::string Palette::Lighter(const std::string& color) { return Blend(color, LightTone, 0.32f); }

bool Palette::IsColor(const std::string& text) {
  // The parameter is unsigned because isxdigit is undefined for negative values, which a plain
  // char can have.
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}
