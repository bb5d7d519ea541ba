#pragma once

#include "combat/Enums.h"
#include "engine/Core.h"
#include "engine/core/KeyCurve.h"

class BaseChar;
class FireData;

// One queued attack step of a character: a clip, the shots fired during it, and whatever goes with them. A behaviour
// queues one with BaseChar::PlayFire and chains the setters: `PlayFire(...)->SetTracking(true)->SetCasting(1)`.
class PlayFireData : public SharesItself<PlayFireData> {
 public:
  // Runs the step for one frame. False once it is over.
  bool Update();

  Shared<PlayFireData> SetMove(KeyCurve curve, Vec3 dir, Callback<> afterMove = {});
  Shared<PlayFireData> SetTracking(bool tracking);
  Shared<PlayFireData> SetLine(float range, float duration, std::string_view layerName);
  Shared<PlayFireData> SetPlayOnce(bool isPlayOnce);
  Shared<PlayFireData> SetEffect(std::string effect, float playTime, Vec2 dir = {});
  Shared<PlayFireData> SetSound(std::string sound);
  Shared<PlayFireData> SetCasting(float duration);
  Shared<PlayFireData> SetSpawnAirObj(std::string obj, Vec3 dir, float delay);
  Shared<PlayFireData> SetStart(Callback<> callbackStart);

  // What a step under way reads every frame comes first, beside the owner's handle and the shared count that lies
  // before the step: two of its lines where it read four.
  LifeRef<BaseChar> Owner;
  bool UpdateAim = false;  // keeps turning the aim to the target until the last shot
  bool Tracking = false;   // turns the aim to the target for the whole step
  bool IsStart = false;
  float EndTime = 0;
  float UpdateAimTime = 0;
  bool CheckLive = true;  // the shots are dropped while the owner is dead or stunned
  eAnimClipType ClipType = eAnimClipType::None;
  bool IsPlayOnce = true;
  float AnimTime = 0;
  bool UseAnimSpeed = false;      // stretches the clip to AnimTime
  Shared<::FireData> FireData;    // without one, no clip is played either
  std::vector<float> EventTimes;  // when it fires, in seconds from the start
  std::string EffectName;
  float EffectTime = 0;
  Vec2 EffectDir{};
  std::optional<KeyCurve> MoveCurve;  // speed over time
  Vec3 MoveDir{};
  Callback<> AfterMove;
  std::string Sound;     // of the reload
  float ReloadTime = 0;  // above 0 in a reload step
  int EmptyAmmo = 0;
  float LineRange = 0;
  float LineDuration = 0;
  uint32_t LineLayerMask = 0;
  float CastingTime = 0;
  std::string SpawnAirObjName;
  Vec3 SpawnAirObjDir{};
  float SpawnAirObjDelay = 0;
  Callback<> CallbackStart;

 private:
  void Schedule();
  void Begin();
};

using PlayFireSteps = std::vector<Shared<PlayFireData>>;

namespace PlayFireDataExtension {

PlayFireSteps SetTracking(PlayFireSteps steps, bool tracking);

}  // namespace PlayFireDataExtension
