/*
 * Advances the saved day and night clock by the time since the last update and keeps a separate
 * running time for this session. A phase that runs out is switched and reported with false; the
 * two Force calls add the time left to both clocks, change the phase and report true. Init has to
 * supply the callback before updates start.
 */
#include "world/GameTimeManager.h"

#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"

REGISTER_COMPONENT(GameTimeManager);

namespace {

Shared<UserGameTime> Saved() { return USER::Data()->GameTime; }

}  // namespace

void GameTimeManager::Describe(Schema<GameTimeManager>& schema) { schema.Inherit<Component>(); }

void GameTimeManager::Init(::Callback<bool> callback) {
  Callback = std::move(callback);
  IsUpdate = true;
  time = 0;
  LastUpdateTime = Clock::Now();
}

float GameTimeManager::DeltaTime() const { return Clock::Now() - LastUpdateTime; }

float GameTimeManager::totalTime() { return static_cast<float>(Saved()->TotalTime); }

void GameTimeManager::EachFrame() {
  if (!IsUpdate) return;
  const float delta = DeltaTime();
  if (Saved()->Update(delta)) {
    // A new phase starts full: what the frame ran past the old one's end is dropped.
    Saved()->Switch();
    // Runs before time takes in this frame's delta, whereas after a jump the callback sees the
    // time already moved.
    Callback(false);
  }
  *time += delta;
  LastUpdateTime = Clock::Now();
}

void GameTimeManager::ForceTomorrow() {
  const Shared<UserGameTime> clock = Saved();
  const double rest = clock->TomorrowRemainTime();
  *time += static_cast<float>(rest);
  clock->TotalTime += rest;
  clock->OnDay();
  Callback(true);
}

void GameTimeManager::ForceSwitch() {
  const Shared<UserGameTime> clock = Saved();
  // Taken before Switch, which starts a new phase with its own remaining time.
  const double rest = clock->RemainTime;
  *time += static_cast<float>(rest);
  clock->TotalTime += rest;
  clock->Switch();
  Callback(true);
}
