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

// A box with `message` over the desktop, waited for, when there is a desktop to show it on: a player who started the
// game from a menu has no terminal to read a failure in. Nothing without one, or with the offscreen or dummy driver.
void ShowFailure(const std::string& title, const std::string& message);

// Hands the mouse, fingers and keys to Input.
Events Poll();
void Present();

}  // namespace Display
