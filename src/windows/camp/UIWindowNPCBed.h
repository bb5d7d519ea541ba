#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

// The bed, in which the squad sleeps through a night.
class UIWindowNPCBed : public UIWindowBaseNPC {};
