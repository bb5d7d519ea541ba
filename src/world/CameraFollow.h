#pragma once

#include "foundation/Singleton.h"

// The main camera's pursuit of the leader.
class CameraFollow : public Singleton<CameraFollow> {
 public:
  void SetPlayer(Ref<SceneNode> player, bool force);
};
