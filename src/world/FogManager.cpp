#include "world/FogManager.h"

void FogManager::UpdateDiscovery() { NotBuilt(); }
