#include "world/WorldMain.h"

void WorldMain::GameOver(float) { NotBuilt(); }

void WorldMain::MoveMap(const std::string&, const std::string&, Vec3) { NotBuilt(); }

void WorldMain::OnPlayNightVision() { NotBuilt(); }

void WorldMain::UpdateWorldMissionRatio() {
  NotBuilt();
}
