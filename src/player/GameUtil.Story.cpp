#include "player/GameUtil.Story.h"

std::string GameUtil::ConvertCulture(std::string val) {
  NotBuilt();
  return val;
}

std::string GameUtil::GetWorldMissionID() {
  NotBuilt();
  return {};
}

std::vector<Shared<UserMission>> GameUtil::GetProgressMissions() {
  NotBuilt();
  return {};
}

std::vector<Shared<UserMission>> GameUtil::GetProgressMissions(eMissionType, const std::string&) {
  NotBuilt();
  return {};
}

int64_t GameUtil::CreateKey(int) {
  NotBuilt();
  return 0;
}
