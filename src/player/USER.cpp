#include "player/USER.h"

#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"

Shared<UserData> USER::Data() {
  NotBuilt();
  return MakeShared<UserData>();
}

Shared<UserOption> USER::Option() {
  NotBuilt();
  return MakeShared<UserOption>();
}

Shared<UserInventory> USER::Inventory() {
  NotBuilt();
  return MakeShared<UserInventory>();
}

Shared<UserShop> USER::Shop() {
  NotBuilt();
  return MakeShared<UserShop>();
}

int USER::GetMaxCharLv() {
  NotBuilt();
  return 1;
}

std::vector<Shared<UserChar>> USER::GetMembers() {
  NotBuilt();
  return {};
}

Shared<UserNPC> USER::GetNPC(const std::string&, bool) {
  NotBuilt();
  return {};
}

float USER::GetMissionRatio(const std::string&) {
  NotBuilt();
  return 0;
}

eStoryStepState USER::GetStoryStepState(const std::string&) {
  NotBuilt();
  return eStoryStepState::None;
}

bool USER::ConfirmStoryStep(const std::string&, eStoryStepState) {
  NotBuilt();
  return false;
}
