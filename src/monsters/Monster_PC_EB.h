#pragma once

#include "monsters/TeamDrone.h"

class Monster_PC_BigFoot;

// The squad's flying scout, which also repairs the walker.
class Monster_PC_EB : public TeamDrone {
 public:
  void SetBigFoot(Ref<Monster_PC_BigFoot> bigFoot);
};
