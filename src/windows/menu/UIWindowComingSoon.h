#pragma once

#include "ui/framework/UIWindow.h"

// Says that what an NPC offers is not there yet.
class UIWindowComingSoon : public UIWindow {};
