#include "ui/UIWindowWorldHud.h"

void UIWindowWorldHud::UpdateGoal() { NotBuilt(); }

void UIWindowWorldHud::UpdateProductAlarm(const std::string&) { NotBuilt(); }

void UIWindowWorldHud::UpdateShop() { NotBuilt(); }

void UIWindowWorldHud::UpdateProduct() { NotBuilt(); }

void UIWindowWorldHud::UpdateTutorial() { NotBuilt(); }
