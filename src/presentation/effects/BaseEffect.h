#pragma once

#include "foundation/BaseObject.h"

// Base of every pooled effect that plays for a while and then gives itself back.
class BaseEffect : public BaseObject {
 public:
  void Init() override;
  // Runs _UpdateEffect to its end, then removes the effect.
  virtual void Play() { StartRoutine(_Play()); }
  void Play(float playTime);
  // It is removed at its next step.
  void Stop();

  bool Playing() const { return !Removed && (Loop || PlayTime > UpdateTime); }
  float ElapsedRate() const { return UpdateTime / PlayTime; }

  bool Loop = false;  // It plays until it is removed, and its time stands still.
  float PlayTime = 0;
  float UpdateTime = 0;

 protected:
  virtual Routine _UpdateEffect();
  virtual void UpdateEffect();

  // Calls `show` with the share of the time gone by, each frame from 0 to just short of 1. The callable is kept in the
  // routine's own frame, which is already at hand when the routine resumes: a crowd's floating numbers would
  // otherwise each wait on memory once more a frame, to find a callable kept apart.
  template <class Show>
  Routine Animate(float seconds, Show show) {
    for (float elapsed = 0; elapsed < seconds;) {
      show(elapsed / seconds);
      elapsed += DeltaTime();
      co_await NextFrame{};
    }
  }
  // Calls `setAlpha` each frame, from 1 down to 0.
  template <class SetAlpha>
  Routine FadeAway(float seconds, SetAlpha setAlpha) {
    co_await Animate(seconds, [setAlpha](float gone) { setAlpha(1 - gone); });
    setAlpha(0);
  }
  // Snaps the scale from one size to another in a straight line.
  Routine Snap(float from, float to, float seconds);
  virtual float DeltaTime() const { return Clock::Delta(); }

 private:
  Routine _Play();
};
