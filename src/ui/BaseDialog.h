#pragma once

#include "ui/framework/BaseUI.h"

// A small pooled widget that stands on the screen over one world object.
class BaseDialog : public BaseUI {
 public:
  void SetOffset(Vec3 offset);
  void UpdatePos();
};
