#pragma once

// The one place that sets the pace of game time, pauses the game with its sound, and applies the graphics level.
namespace GameCtrl {

// Acts at once, even during a pause, and is what a later resume returns to.
void SetTimeScale(float scale);
void SetPause(bool pause);
bool IsPause();
void UpdateSpec();
// Lets the screen sleep, or keeps it awake, as the options say.
void UpdateSleep();

}  // namespace GameCtrl
