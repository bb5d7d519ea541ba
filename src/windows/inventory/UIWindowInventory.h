#pragma once

#include "ui/framework/UIWindow.h"

// The backpack, beside the gear of one squad character.
class UIWindowInventory : public UIWindow {
 public:
  void UpdateItemList(bool reload);
  void UpdateTeam(const std::string& charID);

  // The list must be rebuilt when the window is next shown.
  inline static PerRun<bool> ForceUpdate;
};
