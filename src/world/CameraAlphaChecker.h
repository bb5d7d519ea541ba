#pragma once

#include "foundation/Singleton.h"

// Fades whatever stands between the camera and the leader.
class CameraAlphaChecker : public Singleton<CameraAlphaChecker> {
 public:
  void SetPlayer(Ref<SceneNode> player);
};
