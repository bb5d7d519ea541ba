#pragma once

#include "engine/Core.h"

// The map that the squad is in.
class BgManager {
 public:
  static bool IsInside();
  static void UpdateMissionNPC();
};
