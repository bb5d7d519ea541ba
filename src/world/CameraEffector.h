#pragma once

#include "foundation/Singleton.h"

enum class eCameraEffectType { None, Shake };

// Shakes the main camera about where the follow camera wants it.
class CameraEffector : public Singleton<CameraEffector> {
 public:
  struct Data {
    eCameraEffectType Type = eCameraEffectType::None;  // None is dropped
    float Duration = 0;                                // seconds left
    float Amount = 0;                                  // world units
    Vec3 OriginalPos;
  };

  static void Describe(Schema<CameraEffector>& schema);
  // `amount` is in hundredths of a world unit.
  static void Play(eCameraEffectType type, float amount, float duration);
  static void Stop();
  void Add(eCameraEffectType type, float amount, float duration);
  void ForceDone();

  void AfterFrame() override;

  std::vector<Data> DataList;
  bool IsWorking = false;
};
