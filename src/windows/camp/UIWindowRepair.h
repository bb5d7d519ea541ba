#pragma once

#include "data/Enums.h"
#include "ui/framework/UIWindow.h"

class UserNPC;

// Offers to repair a broken facility.
class UIWindowRepair : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<UserNPC> npc, eFunction function);
};
