#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

// A drone's window.
class UIWindowNPC_Drone : public UIWindowBaseNPC {};
