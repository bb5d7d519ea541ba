#pragma once

#include "ui/framework/UIWindow.h"

// The list of world missions that the squad is flown to.
class UIWindowWorldMissionA : public UIWindow {};
