#include "world/CameraAlphaChecker.h"

void CameraAlphaChecker::EachFrame() {}
