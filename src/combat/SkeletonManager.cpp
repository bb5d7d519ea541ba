#include "combat/SkeletonManager.h"

Ref<SkeletonView> SkeletonManager::Find(const std::string&, const std::string&, float) {
  NotBuilt();
  return {};
}

void SkeletonManager::Unload(const std::string&) { NotBuilt(); }
