#pragma once

#include "engine/Core.h"

// The button that answers a waiting radio message. It shows only while one waits.
class UIItemRadio : public Component {
 public:
  static void Describe(Schema<UIItemRadio>& schema);

  void UpdateRadio();
  // Plays the first waiting message.
  void OnClick();
};
