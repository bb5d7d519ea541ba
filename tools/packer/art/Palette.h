#pragma once

#include <map>
#include <string>

// The classes that art may use, from content/art/palette.css. A class that only sets a fill is a colour: it also
// exists as NAME-dark and NAME-light, and each of the three as line-NAME, a stroke with no fill.
class Palette {
 public:
  using Style = std::map<std::string, std::string>;

  Palette(const std::string& css, const std::string& shownName);

  // Null for an unknown class.
  const Style* Find(const std::string& name) const;

  // The shaded and the lit tone of a "#rrggbb" colour.
  static std::string Darker(const std::string& color);
  static std::string Lighter(const std::string& color);
  static bool IsColor(const std::string& text);

 private:
  std::map<std::string, Style> classes;
};
