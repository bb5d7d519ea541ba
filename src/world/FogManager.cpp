#include "world/FogManager.h"

void FogManager::UpdateDiscovery() { NotBuilt(); }

void FogManager::EachFrame() {}

void FogManager::Describe(Schema<FogManager>& schema) { schema.Inherit<Component>(); }
