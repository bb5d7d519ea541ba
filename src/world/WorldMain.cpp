#include "world/WorldMain.h"

#include "data/npcs/BedInfo.h"
#include "monsters/Monster_PC_Aircraft.h"

REGISTER_COMPONENT(WorldMain);

void WorldMain::Describe(Schema<WorldMain>& schema) {
  schema.Inherit<Component>();
  FIELDS(IsLoadStage);
}

void WorldMain::OnAwake() { NotBuilt(); }
void WorldMain::InitWorld() { NotBuilt(); }
void WorldMain::CheckRestore() { NotBuilt(); }
void WorldMain::EnterMap() { NotBuilt(); }
void WorldMain::UpdateWorldMode() { NotBuilt(); }
void WorldMain::UpdateWorldMissionRatio() { NotBuilt(); }
void WorldMain::OnPlayNightVision() { NotBuilt(); }
void WorldMain::SetActiveUI(bool) { NotBuilt(); }
void WorldMain::SetEnableUI(bool) { NotBuilt(); }
bool WorldMain::BlockEsc() const {
  NotBuilt();
  return true;
}
void WorldMain::OnEsc() { NotBuilt(); }
void WorldMain::Starting() { NotBuilt(); }
void WorldMain::EventSkip() { NotBuilt(); }
float WorldMain::TotalLiveTime() const {
  NotBuilt();
  return 0;
}
void WorldMain::MoveMap(const std::string&, const std::string&, Vec3) { NotBuilt(); }
void WorldMain::MoveMap(const std::string&, Vec3) { NotBuilt(); }
Routine WorldMain::_MoveMap(std::string, std::string, Vec3) {
  NotBuilt();
  co_return;
}
Routine WorldMain::_MoveMap(std::string, Vec3) {
  NotBuilt();
  co_return;
}
void WorldMain::OnBeforeMoveMap() { NotBuilt(); }
void WorldMain::ClearObj() { NotBuilt(); }
void WorldMain::OnChangeDay(bool) { NotBuilt(); }
void WorldMain::PlayHunterTimer(bool) { NotBuilt(); }
void WorldMain::GameOver(float) { NotBuilt(); }
void WorldMain::OnGameOverPenalty() { NotBuilt(); }
void WorldMain::Revival() { NotBuilt(); }
void WorldMain::GoBasecamp() { NotBuilt(); }
void WorldMain::ComeBaseCamp() { NotBuilt(); }
void WorldMain::Sleep(Shared<const BedInfo>) { NotBuilt(); }
void WorldMain::OnAfterSleep() { NotBuilt(); }
void WorldMain::CallUH60(const std::string&, Vec3) { NotBuilt(); }
void WorldMain::CallOsprey(const std::string&, Vec3) { NotBuilt(); }
void WorldMain::CallEMP(const std::string&, Vec3) { NotBuilt(); }
void WorldMain::StopAircraft() { NotBuilt(); }
void WorldMain::RemoveAircraftInteraction() { NotBuilt(); }
void WorldMain::CompleteMoveAircraft() { NotBuilt(); }
