#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

// A facility that trains the squad.
class UIWindowNPC_StatObject : public UIWindowBaseNPC {};
