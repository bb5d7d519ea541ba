#pragma once

#include "ui/framework/UIWindow.h"

// The list of world missions.
class UIWindowWorldMission : public UIWindow {};
