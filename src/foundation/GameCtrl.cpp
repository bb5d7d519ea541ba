#include "foundation/GameCtrl.h"

#include "engine/audio/SoundListener.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/Device.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserOption.h"

namespace {

PerRun<float> CurTimeScale(1);

}  // namespace

namespace GameCtrl {

void SetTimeScale(float scale) {
  CurTimeScale = scale;
  Clock::SetScale(scale);
}

void SetPause(bool pause) {
  Clock::SetScale(pause ? 0 : *CurTimeScale);
  SoundListener::SetPaused(pause);
}

bool IsPause() { return Clock::Scale() == 0; }

void UpdateSpec() {
  const eSpec level = USER::Option()->Spec;
  if (level == eSpec::NONE) return;
  const bool isLow = level == eSpec::LOW;
  ObjectPool::LowSpec = isLow;
  SpriteSheet::SetHighResolution(!isLow);
  Clock::SetTargetRate(isLow ? 30 : 60);
}

void UpdateSleep() { Device::KeepAwake(!USER::Option()->IsSleep); }

}  // namespace GameCtrl
