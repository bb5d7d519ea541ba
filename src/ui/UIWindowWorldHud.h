#pragma once

#include "ui/framework/UIWindow.h"

// The row of buttons that lead from the field to the other windows.
class UIWindowWorldHud : public UIWindow {
 public:
  static void UpdateGoal();
  static void UpdateProductAlarm(const std::string& itemID);
  static Ref<UIWindowWorldHud> Inst();
  void UpdateShop();
  void UpdateProduct();
  void UpdateTutorial();
};
