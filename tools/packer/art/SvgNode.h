#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ArtError : std::runtime_error {
  ArtError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

// An element of an SVG file, as a plain value that can be copied and rewritten.
struct SvgNode {
  // Throws for a file that is not well-formed.
  static SvgNode ReadFile(const std::string& path, const std::string& shownName);

  bool Has(const std::string& name) const { return Attributes.contains(name); }
  std::string Get(const std::string& name) const;
  // Removes the attribute and gives its value.
  std::string Take(const std::string& name);
  // The numbers of a list separated by blanks or commas; anything else in it is an error at this element.
  std::vector<float> Numbers(std::string_view text) const;
  std::string ToXml() const;
  [[noreturn]] void Fail(const std::string& message) const;

  std::string Tag;
  std::map<std::string, std::string> Attributes;
  std::vector<SvgNode> Children;
  std::string Text;
  std::string File;
  int Line = 0;
};

// The non-empty stretches of `text` between any of the separators.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
