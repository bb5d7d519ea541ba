#include "player/UserShop.h"

bool UserShop::IsDone(const std::string&, const std::string&) const {
  NotBuilt();
  return false;
}
