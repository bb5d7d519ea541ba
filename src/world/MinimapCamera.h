#pragma once

#include "foundation/Singleton.h"

// The camera that draws the minimap.
class MinimapCamera : public Singleton<MinimapCamera> {
 public:
  void SetPlayer(Ref<SceneNode> player, bool force);
  void UpdateMinMax();
};
