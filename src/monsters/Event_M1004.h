#pragma once

#include "engine/Core.h"

// The ending, played in the world.
class Event_M1004 : public Component {
 public:
  static void Create();
};
