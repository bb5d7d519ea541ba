#pragma once

#include "engine/core/Rng.h"

// A range of whole numbers to draw from; Max itself is never drawn.
struct MinMaxInt {
  bool Valid() const { return Max > 0; }
  int Rand() const { return Rng::Int(Min, Max); }

  int Min = 0;
  int Max = 0;
};
