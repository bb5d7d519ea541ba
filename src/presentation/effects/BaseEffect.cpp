#include "presentation/effects/BaseEffect.h"

#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(BaseEffect);

void BaseEffect::Init() {
  BaseObject::Init();
  Stop();
}

void BaseEffect::Play(float playTime) {
  Init();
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
  if (!Loop) UpdateTime = std::min(PlayTime, UpdateTime + Clock::Delta());
}

Routine BaseEffect::Animate(float seconds, std::function<void(float)> show) {
  for (float elapsed = 0; elapsed < seconds;) {
    show(elapsed / seconds);
    elapsed += DeltaTime();
    co_await NextFrame{};
  }
}

Routine BaseEffect::FadeAway(float seconds, std::function<void(float)> setAlpha) {
  co_await Animate(seconds, [setAlpha](float gone) { setAlpha(1 - gone); });
  setAlpha(0);
}

Routine BaseEffect::Snap(float from, float to, float seconds) {
  Util::PlayTweenScale(this, Vec3(from), Vec3(to), seconds, 0, Ease::Linear);
  co_await Seconds{seconds};
}
