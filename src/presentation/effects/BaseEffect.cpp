/*
 * Runs an effect's clock: one step a frame while Playing holds, then the effect is removed.
 */
#include "presentation/effects/BaseEffect.h"

#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(BaseEffect);

void BaseEffect::Init() {
  BaseObject::Init();
  Stop();
}

void BaseEffect::Play(float playTime) {
  Init();
  // Set after Init, whose Stop puts the time back to 0.
  PlayTime = playTime;
  Play();
}

void BaseEffect::Stop() {
  PlayTime = UpdateTime = 0;
  Loop = false;
}

Routine BaseEffect::_Play() {
  co_await _UpdateEffect();
  Remove();
}

Routine BaseEffect::_UpdateEffect() {
  while (Playing()) {
    UpdateEffect();
    co_await NextFrame{};
  }
}

void BaseEffect::UpdateEffect() {
  // Capped at PlayTime, so that ElapsedRate ends at 1 and not beyond.
  if (!Loop) UpdateTime = std::min(PlayTime, UpdateTime + Clock::Delta());
}

Routine BaseEffect::Snap(float from, float to, float seconds) {
  Util::PlayTweenScale(this, Vec3(from), Vec3(to), seconds, 0, Ease::Linear);
  co_await Seconds{seconds};
}
