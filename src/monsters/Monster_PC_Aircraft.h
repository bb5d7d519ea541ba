#pragma once

#include "monsters/EnemyChar.h"

// A transport of the squad's: it flies straight, over walls, between two points.
class Monster_PC_Aircraft : public EnemyChar {
 public:
  // From where it is to `to`, in `duration` seconds.
  void Move(Vec3 to, float duration);

  bool IsFoceMove = false;  // It is flying a Move.
};
