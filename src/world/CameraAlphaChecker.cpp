#include "world/CameraAlphaChecker.h"

void CameraAlphaChecker::SetPlayer(Ref<SceneNode>) { NotBuilt(); }
