#include "world/InteractionObj.h"

void InteractionObj::ShowDialog(bool) { NotBuilt(); }

bool InteractionObj::IsMission() const {
  NotBuilt();
  return false;
}
