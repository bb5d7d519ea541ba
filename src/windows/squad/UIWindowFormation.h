#pragma once

#include "ui/framework/UIWindow.h"

// The squad and its formation.
class UIWindowFormation : public UIWindow {
 public:
  void UpdateAll();
};
