#pragma once

#include "foundation/BaseObject.h"

// The rope that hangs from a helicopter's door to the ground.
class Rope : public BaseObject {
 public:
  // Lowered, or with `reverse` pulled up.
  void Play(bool reverse);
};
