#include "combat/GameUtil.Feedback.h"

bool GameUtil::ConfirmSturn(Ref<TeamChar>) {
  NotBuilt();
  return false;
}
