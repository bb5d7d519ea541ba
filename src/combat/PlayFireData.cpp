/*
 * Runs one step of an attack, which lasts for as long as Update returns true. The first Update
 * fixes the end time, starts the shot and its side effects, and then calls the start callback;
 * each Update, the first included, may also turn the owner's aim. The setters return the shared
 * step so that calls can be chained, and what Begin and Schedule read must be set before that
 * first Update.
 */
#include "combat/PlayFireData.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "combat/PlayLine.h"
#include "combat/fire/FireData.h"
#include "presentation/effects/PlayEffect.h"

bool PlayFireData::Update() {
  if (!std::exchange(IsStart, true)) {
    Schedule();
    if (Owner) Begin();
    CallbackStart.Take()();
  }
  // Tracking follows the target for the whole step, UpdateAim only until UpdateAimTime.
  if (Owner && (Tracking || (UpdateAim && Clock::Now() <= UpdateAimTime))) {
    Owner->UpdateAtkAim(true);
    Owner->UpdateAtkDir();
  }
  return EndTime >= Clock::Now();
}

void PlayFireData::Schedule() {
  float length = AnimTime;
  float aimWindow = AnimTime;
  for (const float eventTime : EventTimes) {
    // Each event overwrites the window, so the last one decides it, capped by the length reached
    // so far. With an AnimTime of 1 and events at 0.3 and 0.6, aiming stops at 0.6 and the step
    // ends at 1.
    aimWindow = std::min(length, eventTime);
    length = std::max(length, eventTime);
  }
  if (MoveCurve) length = std::max(length, MoveCurve->Duration());

  const bool isReload = ReloadTime > 0;
  // A reload lasts for ReloadTime alone, whatever the clip, events or move would need, and leaves
  // no aim window after the present moment.
  EndTime = Clock::Now() + (isReload ? ReloadTime : length);
  UpdateAimTime = Clock::Now() + (isReload ? 0 : aimWindow);
}

void PlayFireData::Begin() {
  const Ref<BaseChar> owner = Owner;
  if (FireData) ObjectManager::Inst()->PlayFire(*this);
  if (!Owner) return;  // A shot with no delay can be the end of it.

  if (const auto effect = PlayEffect::Create(EffectName, EffectTime, owner->NodeRef())) {
    effect->SetDir(ToVec3(EffectDir), false);
  }
  if (LineRange > 0 && LineDuration > 0) PlayLine::Create(owner, LineRange, LineDuration, UpdateAim, LineLayerMask);
  if (ReloadTime > 0 && EmptyAmmo > 0) owner->Reload(ClipType, Sound, ReloadTime, EmptyAmmo);
  if (CastingTime > 0) owner->PlayCasting(CastingTime);
  if (!SpawnAirObjName.empty()) {
    // Infinity tells SpawnAirObject to use the middle of the camera's view, as there is no shot to
    // take a place from.
    const Vec3 pos = FireData ? owner->GetShootPoint(FireData->GetFireBone()) + FireData->GetCenter(owner->AtkDir)
                              : Vec3(Math::Infinity);
    ObjectManager::Inst()->SpawnAirObject(owner, SpawnAirObjName, SpawnAirObjDelay, pos, SpawnAirObjDir, 1);
  }
}

Shared<PlayFireData> PlayFireData::SetMove(KeyCurve curve, Vec3 dir, Callback<> afterMove) {
  MoveCurve = std::move(curve);
  MoveDir = dir;
  AfterMove = std::move(afterMove);
  return Share();
}

Shared<PlayFireData> PlayFireData::SetTracking(bool tracking) {
  Tracking = tracking;
  return Share();
}

Shared<PlayFireData> PlayFireData::SetLine(float range, float duration, std::string_view layerName) {
  LineRange = range;
  LineDuration = duration;
  LineLayerMask = Layers::MaskOf(layerName);
  return Share();
}

Shared<PlayFireData> PlayFireData::SetPlayOnce(bool isPlayOnce) {
  IsPlayOnce = isPlayOnce;
  return Share();
}

Shared<PlayFireData> PlayFireData::SetEffect(std::string effect, float playTime, Vec2 dir) {
  EffectName = std::move(effect);
  EffectTime = playTime;
  EffectDir = dir;
  return Share();
}

Shared<PlayFireData> PlayFireData::SetSound(std::string sound) {
  Sound = std::move(sound);
  return Share();
}

Shared<PlayFireData> PlayFireData::SetCasting(float duration) {
  CastingTime = duration;
  return Share();
}

Shared<PlayFireData> PlayFireData::SetSpawnAirObj(std::string obj, Vec3 dir, float delay) {
  SpawnAirObjName = std::move(obj);
  SpawnAirObjDir = dir;
  SpawnAirObjDelay = delay;
  return Share();
}

Shared<PlayFireData> PlayFireData::SetStart(Callback<> callbackStart) {
  CallbackStart = std::move(callbackStart);
  return Share();
}

PlayFireSteps PlayFireDataExtension::SetTracking(PlayFireSteps steps, bool tracking) {
  // Changes the steps themselves, and hands the list back for further chaining.
  for (const auto& step : steps) step->SetTracking(tracking);
  return steps;
}
