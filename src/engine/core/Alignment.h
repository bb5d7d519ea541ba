#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

// One of the nine places in a box.
NAMED_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) * 0.5f;
}
