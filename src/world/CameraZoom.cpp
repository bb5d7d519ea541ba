#include "world/CameraZoom.h"

void CameraZoom::Play(float, bool) { NotBuilt(); }
