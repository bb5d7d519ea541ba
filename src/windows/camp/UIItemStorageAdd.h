#pragma once

#include "ui/framework/BaseUI.h"

// Sells the next extension of the storage. USER::OnBuy raises the grade; this only shows it.
class UIItemStorageAdd : public BaseUI {
 public:
  void UpdateWait();
};
