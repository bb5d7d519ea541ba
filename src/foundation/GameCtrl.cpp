/*
 * Drives the clock, the listener and the graphics settings from one pause object and the user's
 * options. A pause sets the clock to 0 but leaves CurTimeScale alone, so a resume can restore it.
 */
#include "foundation/GameCtrl.h"

#include "engine/audio/SoundListener.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/Device.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserOption.h"

namespace {

PerRun<PauseManager> pauseCtrl;

}  // namespace

void Pause::Set(bool pause) {
  Clock::SetScale(pause ? 0 : CurTimeScale);
  SoundListener::SetPaused(pause);
}

// Reads the clock and no flag of its own, so a time scale of 0 counts as a pause too.
bool Pause::IsPause() const { return Clock::Scale() == 0; }

namespace GameCtrl {

PauseManager& PauseCtrl() { return *pauseCtrl; }

void SetTimeScale(float scale) {
  PauseCtrl().CurTimeScale = scale;
  Clock::SetScale(scale);
}

void SetPause(bool pause) { PauseCtrl().Set(pause); }

bool IsPause() { return PauseCtrl().IsPause(); }

void UpdateSpec() {
  const eSpec level = USER::Option()->Spec;
  // With no level chosen, the current settings stay as they are.
  if (level == eSpec::NONE) return;
  const bool isLow = level == eSpec::LOW;
  // The pool reads this when it makes a copy; copies made earlier keep their particle rates.
  ObjectPool::LowSpec = isLow;
  SpriteSheet::SetHighResolution(!isLow);
  Clock::SetTargetRate(isLow ? 30 : 60);
}

void UpdateSleep() { Device::KeepAwake(!USER::Option()->IsSleep); }

}  // namespace GameCtrl
