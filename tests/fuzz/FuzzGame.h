#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Engine.h"

// The game around the readers that need it: one headless run on the built content pack (DUSKWARD_CONTENT names
// another) and a scratch profile, for the whole life of the fuzzer.
namespace FuzzGame {

Engine& Start();
void Step(int frames = 1);
// False when the condition still does not hold after that many frames.
bool StepUntil(const std::function<bool()>& condition, int frames = 600);

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// An error in the log is a fault of the game, not of the input, and ends the fuzzer with the input that caused it.
void ExpectNoErrors();
// Removes the files that the readers set aside, so that each input meets the same profile.
void ClearSetAside();
// The whole load of the player's state from the profile, as at the start of a game, and a frame of play. The state is
// gone again afterwards, so that nothing of the input is left for the leak check at the exit; then the errors are
// checked and the set-aside files removed.
void LoadPlayer();

}  // namespace FuzzGame
