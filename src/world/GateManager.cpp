#include "world/GateManager.h"

REGISTER_COMPONENT(GateManager);

void GateManager::Describe(Schema<GateManager>& schema) { schema.Inherit<Component>(); }

bool GateManager::IsLoading() {
  NotBuilt();
  return false;
}
void GateManager::Loading(float, Ref<SceneNode>, const std::string&, bool checkEvent, Callback<>) {
  NotBuilt();
  Inst()->CheckEvent = checkEvent;
}
void GateManager::Stop() { NotBuilt(); }
bool GateManager::IsInBounds(Vec3) {
  NotBuilt();
  return false;
}
void GateManager::Complete() { NotBuilt(); }
