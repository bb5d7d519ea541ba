/*
 * Parses the text of an enumeration's declaration into a table and searches it in order, so where
 * names share a value, NameOf gives the first.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view source) {
  int next = 0;
  for (const std::string& item : Strings::Split(source, ',')) {
    const std::vector<std::string> sides = Strings::Split(item, '=');
    const std::string_view name = Strings::Trim(sides[0]);
    if (name.empty()) continue;
    // Base 0 also reads hexadecimal. Entries without a value count on: "NONE, HIGH = 3, TOP" gives
    // 0, 3, 4.
    if (sides.size() > 1) next = std::stoi(sides[1], nullptr, 0);
    Entries.push_back({std::string(name), next++});
  }
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : Entries) {
    if (entry.Name == name) return entry.Value;
  }
  return {};
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : Entries) {
    if (entry.Value == value) return entry.Name;
  }
  return std::to_string(value);
}
