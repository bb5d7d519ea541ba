#pragma once

#include "foundation/DontDestroy.h"

// The holder of the world's object pool, which it fills when it is made. Every change of scene destroys it.
class Pool_World : public DontDestroy<Pool_World> {
 private:
  void OnAwake() override;
};
