#pragma once

#include "ui/framework/BaseUI.h"

// A progress bar over something in the world.
class UIPopupProgress : public BaseUI {
 public:
  // Forgets the open bars.
  static void Clear();
};
