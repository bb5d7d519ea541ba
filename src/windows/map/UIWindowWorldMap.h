#pragma once

#include "ui/framework/UIWindow.h"

// The map of all zones.
class UIWindowWorldMap : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(const std::string& mapID, bool isTeleport, bool isEmergency);
};
