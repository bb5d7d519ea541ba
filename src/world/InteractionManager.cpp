#include "world/InteractionManager.h"

bool InteractionManager::IsInteraction() {
  NotBuilt();
  return false;
}

bool InteractionManager::StopAll(bool) {
  NotBuilt();
  return false;
}
