#pragma once

#include "engine/Core.h"

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

// One finger on the screen in this frame. Positions are pixels from the bottom left.
struct TouchPoint {
  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }

  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0, 0};
  Vec2 Delta{0, 0};  // since the last frame
};

// What the player is doing in this frame. The left mouse button is a finger. A touch shows as Began for one frame and
// as Ended or Cancelled for a later one, however short it was; keys likewise. Keys are named by their place on a US
// keyboard: "W", "1", "Space", "Up", "Tab", "Left Shift", "Escape".
namespace Input {
inline constexpr int MouseFinger = 0;           // real fingers take the lowest free ids from 1
inline constexpr int FirstVirtualFinger = 100;  // ids from here on are free for fingers that the program makes up

// In the order in which they began.
const std::vector<TouchPoint>& Touches();
// Where the mouse or the latest real finger is, or last was.
Vec2 PointerPosition();
// Notches turned in this frame; positive y is away from the player.
Vec2 Wheel();

bool IsKeyName(std::string_view key);
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
// Escape is the back key.
bool WasBackReleased();

// The window, tests and keys that stand in for fingers all report through these. It shows from the next frame on.
void PressFinger(int fingerId, Vec2 position);
void MoveFinger(int fingerId, Vec2 position);
void ReleaseFinger(int fingerId);
void MovePointer(Vec2 position);
void PressKey(std::string_view key);
void ReleaseKey(std::string_view key);
void TurnWheel(Vec2 notches);
// Cancels every touch and lets go of every key, as when the window loses the focus.
void CancelAll();

// For the engine: turns what was reported into this frame's state.
void BeginFrame();
}  // namespace Input
