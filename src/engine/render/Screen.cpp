/*
 * Forwards each query and the resize to Display and keeps no copy that could fall out of step.
 */
#include "engine/render/Screen.h"

#include "engine/system/Display.h"

int Screen::Width() { return Display::Size().x; }

int Screen::Height() { return Display::Size().y; }

Vec2 Screen::Size() { return Display::Size(); }

float Screen::Dpi() { return Display::Dpi(); }

void Screen::SetSize(int width, int height) { Display::Resize({width, height}); }
