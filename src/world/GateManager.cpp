#include "world/GateManager.h"

void GateManager::Loading(float, Ref<SceneNode>, const std::string&, bool, Callback<>) { NotBuilt(); }

bool GateManager::IsLoading() {
  NotBuilt();
  return false;
}

bool GateManager::IsInBounds(Vec3) {
  NotBuilt();
  return false;
}

void GateManager::Stop() { NotBuilt(); }
