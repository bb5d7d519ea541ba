#pragma once

#include "engine/Core.h"

// The window and its OpenGL ES context. Both are made at most once and last as long as the process; a game without a
// window gets a context only when something is really drawn. Game code uses Screen instead.
namespace Display {

// What the player did to the window itself.
struct Events {
  bool WantsToClose = false;
  std::optional<bool> Minimized;
};

// These two throw std::runtime_error, with a line for the player, when there is no OpenGL ES 3 to be had.
void OpenWindow(const std::string& title, bool fullscreen);
void RequireContext();
bool HasWindow();

Vec2i Size();
void Resize(Vec2i size);
float Dpi();

// Hands the mouse, fingers and keys to Input.
Events Poll();
void Present();

}  // namespace Display
