#include "world/Gate.h"

bool Gate::ConfirmStory() const {
  NotBuilt();
  return false;
}

void Gate::ShowFailMonologue() { NotBuilt(); }
