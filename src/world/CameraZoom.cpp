#include "world/CameraZoom.h"

void CameraZoom::Play(float, bool) { NotBuilt(); }

void CameraZoom::EachFrame() {}

void CameraTouchMove::EachFrame() {}

void CameraTouchMove::ResetCamera() { NotBuilt(); }
