#pragma once

#include "engine/Core.h"

// A label that always shows how many of one item the player has.
class UIItemCountText : public Component {
 public:
  static void Refresh(const std::string& itemID);
};
