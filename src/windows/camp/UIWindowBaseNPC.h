#pragma once

#include "ui/framework/UIWindow.h"

class UserNPC;

// Base of the windows of a facility that can be upgraded.
class UIWindowBaseNPC : public UIWindow {
 public:
  using UIWindow::Show;
  virtual void Show(Shared<UserNPC> npc);
};
