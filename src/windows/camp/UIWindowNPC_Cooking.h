#pragma once

#include "ui/framework/UIWindow.h"

class UserNPC;

// The campfire, at which food is cooked.
class UIWindowNPC_Cooking : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<UserNPC> npc);
};
