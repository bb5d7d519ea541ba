#pragma once

#include "foundation/Singleton.h"

enum class eCameraEffectType { None, Shake };

// Shakes the main camera.
class CameraEffector : public Singleton<CameraEffector> {
 public:
  // `amount` is in hundredths of a world unit.
  static void Play(eCameraEffectType type, float amount, float duration);
};
