/*
 * Registers a window that adds nothing of its own to UIWindow.
 */
#include "windows/menu/UIWindowComingSoon.h"

REGISTER_COMPONENT(UIWindowComingSoon);
