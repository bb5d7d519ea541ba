#pragma once

#include "ui/framework/UIWindow.h"

class UserNPC;

// The workshop, in which items are made.
class UIWindowProduction : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<UserNPC> npc, const std::string& title = {});
  // Opened from the field's button bar, on what the squad can make out there.
  void ShowHud();
};
