#pragma once

#include "monsters/TeamDrone.h"

// The squad's walking drone, which fights and can be injured.
class Monster_PC_BigFoot : public TeamDrone {
 public:
};
