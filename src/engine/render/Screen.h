#pragma once

#include "engine/Core.h"

// The size of what the player sees, in pixels. It changes only at the start of a frame, or when set.
namespace Screen {
int Width();
int Height();
Vec2 Size();
float Dpi();
// Resizes the window, or the picture of a game that has none.
void SetSize(int width, int height);
}  // namespace Screen
