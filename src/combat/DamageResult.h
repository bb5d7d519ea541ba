#pragma once

#include "combat/Enums.h"

// What one hit comes to, as the hit box worked it out.
struct DamageResult {
  int Damage = 1;
  eHitType HitType = eHitType::BodyT;
};
