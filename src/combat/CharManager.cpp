#include "combat/CharManager.h"

REGISTER_COMPONENT(CharManager);

Ref<TeamChar> CharManager::LeaderInst() {
  NotBuilt();
  return {};
}

Shared<const FormationInfo> CharManager::GetFormationData(bool) {
  NotBuilt();
  return {};
}

void CharManager::UpdateTeamFollow() { NotBuilt(); }

void CharManager::UpdateTeamStat() { NotBuilt(); }

void CharManager::EachFrame() { NotBuilt(); }

void CharManager::OnDestroyed() { Singleton::OnDestroyed(); }
