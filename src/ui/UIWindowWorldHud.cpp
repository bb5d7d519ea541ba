#include "ui/UIWindowWorldHud.h"

void UIWindowWorldHud::UpdateGoal() {
  NotBuilt();
}

void UIWindowWorldHud::UpdateProductAlarm(const std::string&) {
  NotBuilt();
}
