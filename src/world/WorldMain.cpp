#include "world/WorldMain.h"

void WorldMain::GameOver(float) { NotBuilt(); }

void WorldMain::MoveMap(const std::string&, const std::string&, Vec3) { NotBuilt(); }

void WorldMain::OnPlayNightVision() { NotBuilt(); }

void WorldMain::UpdateWorldMissionRatio() { NotBuilt(); }

void WorldMain::Revival() { NotBuilt(); }
void WorldMain::GoBasecamp() { NotBuilt(); }
void WorldMain::Starting() { NotBuilt(); }
void WorldMain::EventSkip() { NotBuilt(); }

void WorldMain::CallOsprey(const std::string&, Vec3) { NotBuilt(); }
