#include "player/GameUtil.Squad.h"

void GameUtil::AddExp(int) {
  NotBuilt();
}
