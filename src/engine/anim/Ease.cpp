/*
 * Turns a fraction of time into a fraction of the way, by one closed formula for each curve,
 * without clamping t.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InSine:
      return 1 - std::sin(left * Math::Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Math::Pi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * Math::Pi)) / 2;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutBack:
      // Already past the goal halfway: t = 0.5 gives about 1.09.
      return 1 - left * left * (2.70158f * left - 1.70158f);  // overshoots by a tenth
  }
  return t;
}
