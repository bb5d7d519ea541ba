#include "world/Gate.h"

eMapGateType Gate::Type() const {
  NotBuilt();
  return {};
}

bool Gate::ConfirmStory() const {
  NotBuilt();
  return false;
}

void Gate::ShowFailMonologue() { NotBuilt(); }
