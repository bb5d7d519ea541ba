#pragma once

#include "ui/framework/UIWindow.h"

// Picks one character of the squad.
class UIWindowFormationChange : public UIWindow {
 public:
  void ShowChangeMember(const std::string& addMember);
  void ShowChangeLeader();
  void ShowChangePos(const std::string& charID);
};
