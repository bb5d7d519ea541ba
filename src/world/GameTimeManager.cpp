#include "world/GameTimeManager.h"

REGISTER_COMPONENT(GameTimeManager);

void GameTimeManager::Describe(Schema<GameTimeManager>& schema) { schema.Inherit<Component>(); }

void GameTimeManager::Init(::Callback<bool>) { NotBuilt(); }
void GameTimeManager::ForceTomorrow() { NotBuilt(); }
void GameTimeManager::ForceSwitch() { NotBuilt(); }
float GameTimeManager::DeltaTime() const {
  NotBuilt();
  return 0;
}
float GameTimeManager::totalTime() {
  NotBuilt();
  return 0;
}
void GameTimeManager::EachFrame() {}
