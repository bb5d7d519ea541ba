#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

// Everything the player owns, carried or stored.
class UserInventory {
 public:
  // Over all qualities.
  int GetTotalCount(const std::string& itemID, eStorageType storageType) const;
};
