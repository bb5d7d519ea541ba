#include "player/inventory/UserInventory.h"

int UserInventory::GetTotalCount(const std::string&, eStorageType) const {
  NotBuilt();
  return 0;
}
