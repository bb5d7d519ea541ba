#include "combat/CharManager.h"

Ref<TeamChar> CharManager::LeaderInst() {
  NotBuilt();
  return {};
}

bool CharManager::IsPlayFormation() const {
  NotBuilt();
  return false;
}

Shared<const FormationInfo> CharManager::GetFormationData(bool) const {
  NotBuilt();
  return {};
}

void CharManager::UpdateTeamFollow() { NotBuilt(); }

void CharManager::UpdateTeamStat() { NotBuilt(); }
