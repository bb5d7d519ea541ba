#pragma once

#include "engine/Core.h"

// What each shop has on its shelf, and what the player has bought there.
class UserShop {
 public:
  // Whether the offer's purchase limit in that shop is reached.
  bool IsDone(const std::string& shopTypeID, const std::string& shopItemID) const;
};
