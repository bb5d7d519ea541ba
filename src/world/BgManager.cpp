#include "world/BgManager.h"

bool BgManager::IsInside() {
  NotBuilt();
  return false;
}

void BgManager::UpdateMissionNPC() {
  NotBuilt();
}

void BgManager::PlayBGM(bool) { NotBuilt(); }

std::string BgManager::CurMapID() {
  NotBuilt();
  return {};
}

void BgManager::LoadBGM() { NotBuilt(); }

void BgManager::SpawnNPC(const std::string&) { NotBuilt(); }

void BgManager::RemoveNPC(const std::string&) { NotBuilt(); }

void BgManager::UpdateNPC(const std::string&, bool) { NotBuilt(); }
