#pragma once

#include "monsters/EnemyChar.h"

// A Wilder creature, which changes its looks and grows stronger by night.
class EnemyChar_WD : public EnemyChar {
 public:
  void UpdateDayNight();
  // Roars at nightfall.
  void PlayDayNight();
};
