#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutCubic, InQuint, OutBack);

// How far along a movement is when this fraction of its time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);
