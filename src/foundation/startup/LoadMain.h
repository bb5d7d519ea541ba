#pragma once

#include "engine/Core.h"

// The "Load" scene. It throws away the tables, the player's state and the caches of any earlier visit and makes them
// afresh, which is how a new language, graphics level or cloud save takes effect.
class LoadMain : public Component {
 public:
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  bool IsPackDamaged = false;  // then nothing reads the save, which the empty tables would spoil
};
