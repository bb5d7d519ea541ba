#pragma once

#include "windows/camp/UIWindowBaseNPC.h"

// A tactical weapon's window.
class UIWindowNPC_TW : public UIWindowBaseNPC {};
