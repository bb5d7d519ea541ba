#pragma once

#include "engine/Core.h"

// The button that answers a waiting radio message.
class UIItemRadio : public Component {
 public:
  void UpdateRadio();
};
