#include "world/CameraUtil.h"

#include "engine/render/Camera.h"

Ref<Camera> CameraUtil::Main() { return Camera::Main(); }
