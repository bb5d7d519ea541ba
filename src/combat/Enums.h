#pragma once

#include "engine/Core.h"

NAMED_ENUM(eHitType, Head, BodyT, BodyB);
NAMED_ENUM(eInjuryType, None, Slightly, Seriously, Fatally, Dying);
