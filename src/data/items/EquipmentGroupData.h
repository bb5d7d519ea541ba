#pragma once

#include <string>
#include <vector>

// A titled list of items.
struct EquipmentGroupData {
  std::string Title;
  std::vector<std::string> ItemIDs;
};
