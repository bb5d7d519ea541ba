#pragma once

#include "ui/framework/BaseUI.h"

// Sells the next extension of the storage.
class UIItemStorageAdd : public BaseUI {
 public:
  void UpdateWait();
};
