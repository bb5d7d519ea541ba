#include "player/GameUtil.Camp.h"

eProductCondition GameUtil::GetProductCondition() {
  NotBuilt();
  return eProductCondition::None;
}
