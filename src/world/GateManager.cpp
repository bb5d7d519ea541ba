#include "world/GateManager.h"

void GateManager::Loading(float, Ref<SceneNode>, const std::string&, bool, Callback<>) { NotBuilt(); }
