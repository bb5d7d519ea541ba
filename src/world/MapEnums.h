#pragma once

#include "engine/core/Enum.h"

// Map files store these as numbers, so their order is fixed.
NAMED_ENUM(eMapGateType, None, Exit, StairsUp, StairsDown, Exit_T, Exit_R);
NAMED_ENUM(eMapGateDirType, Link, Up, Left, Right, Down);
NAMED_ENUM(eMapItemFlipType, None, H, V, HV);
NAMED_ENUM(eMapDoorType, Top, Left, Right, Bottom);
NAMED_ENUM(eTriggerType, Monologue, Radio, MissionCount);
