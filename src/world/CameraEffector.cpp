#include "world/CameraEffector.h"

void CameraEffector::Play(eCameraEffectType, float, float) { NotBuilt(); }

void CameraEffector::AfterFrame() {}
