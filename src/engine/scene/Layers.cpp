/*
 * Numbers layer names in order of first request, in a list that only grows.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

std::deque<std::string>& Names() {
  // A deque leaves its strings in place as it grows, so views from NameOf stay valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

int Layers::Id(std::string_view name) {
  auto& names = Names();
  const auto found = std::ranges::find(names, name);
  const int id = static_cast<int>(found - names.begin());
  if (found != names.end()) return id;
  // Ids 0 to 31 fit the mask's 32 bits; a 33rd name throws.
  if (id == 8 * sizeof(Mask)) throw std::length_error("too many layers");
  names.emplace_back(name);
  return id;
}

std::string_view Layers::NameOf(int id) { return Names().at(id); }
