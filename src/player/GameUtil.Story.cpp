#include "player/GameUtil.Story.h"

std::string GameUtil::ConvertCulture(std::string val) {
  NotBuilt();
  return val;
}
