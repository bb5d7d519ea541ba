#pragma once

// A pause of the game: game time stops, and the sound that follows the listener with it. It keeps the pace that a
// resume returns to.
class Pause {
 public:
  virtual ~Pause() = default;

  virtual void Set(bool pause);
  bool IsPause() const;

  float CurTimeScale = 1;
};

// The game's own pause, which GameCtrl holds.
class PauseManager : public Pause {};

// The one place that sets the pace of game time, pauses the game with its sound, and applies the graphics level.
namespace GameCtrl {

// Made on first use, and kept for the run.
PauseManager& PauseCtrl();

// Acts at once, even during a pause, and is what a later resume returns to.
void SetTimeScale(float scale);
void SetPause(bool pause);
bool IsPause();
void UpdateSpec();
// Lets the screen sleep, or keeps it awake, as the options say.
void UpdateSleep();

}  // namespace GameCtrl
