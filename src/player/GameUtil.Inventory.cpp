#include "player/GameUtil.Inventory.h"

UserItems GameUtil::AddItem(const std::string&, int, int) {
  NotBuilt();
  return {};
}
