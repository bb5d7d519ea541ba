#include "world/InteractionManager.h"

#include "world/InteractionObj.h"

REGISTER_COMPONENT(InteractionManager);

void InteractionManager::Describe(Schema<InteractionManager>& schema) { schema.Inherit<Component>(); }

void InteractionManager::Add(Ref<InteractionObj>) { NotBuilt(); }
void InteractionManager::Del(Ref<InteractionObj>) { NotBuilt(); }
void InteractionManager::Sort() { NotBuilt(); }
bool InteractionManager::IsInteraction() {
  NotBuilt();
  return false;
}
bool InteractionManager::IsLoading() {
  NotBuilt();
  return false;
}
bool InteractionManager::IsPopup() {
  NotBuilt();
  return false;
}
void InteractionManager::Loading(const std::string&, float, Ref<SceneNode>, ::Callback<bool>, ::Callback<>) {
  NotBuilt();
}
void InteractionManager::ClosePopup(bool) { NotBuilt(); }
bool InteractionManager::StopAll(bool) {
  NotBuilt();
  return false;
}
void InteractionManager::Stop(bool) { NotBuilt(); }
void InteractionManager::Complete() { NotBuilt(); }
void InteractionManager::StopLoading() { NotBuilt(); }
bool InteractionManager::IsInBounds(Vec3) const {
  NotBuilt();
  return false;
}
void InteractionManager::EachFrame() {}
void InteractionManager::SetNearObj(Ref<InteractionObj>) { NotBuilt(); }
