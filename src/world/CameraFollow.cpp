#include "world/CameraFollow.h"

void CameraFollow::SetPlayer(Ref<SceneNode>, bool) { NotBuilt(); }

void CameraFollow::AfterFrame() {}
