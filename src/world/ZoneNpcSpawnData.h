#pragma once

#include "engine/Core.h"

// Where a map places an NPC.
class ZoneNpcSpawnData {
 public:
  Vec3 Pos() const;

  std::string ID;
};
