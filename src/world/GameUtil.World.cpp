#include "world/GameUtil.World.h"

#include "world/InteractionObj.h"

bool GameUtil::IsDay() {
  NotBuilt();
  return true;
}

bool GameUtil::IsNight() {
  NotBuilt();
  return false;
}

bool GameUtil::EnabledNightGear() {
  NotBuilt();
  return false;
}

bool GameUtil::IsActiveNightVision() {
  NotBuilt();
  return false;
}

Vec3 GameUtil::AdjustPos(Vec3 pos, const Rect2&) {
  NotBuilt();
  return pos;
}

void GameUtil::OnInteraction(Ref<InteractionObj>, Callback<>) { NotBuilt(); }
