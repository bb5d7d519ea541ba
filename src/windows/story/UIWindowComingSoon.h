#pragma once

#include "ui/framework/UIWindow.h"

// Says that something is not in the game yet.
class UIWindowComingSoon : public UIWindow {};
