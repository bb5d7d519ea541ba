#pragma once

#include "foundation/DontDestroy.h"

// The fog over the unexplored parts of the minimap.
class FogManager : public DontDestroy<FogManager> {
 public:
  void UpdateDiscovery();

  Ref<SceneNode> Owner;  // The fog lifts round it.
};
