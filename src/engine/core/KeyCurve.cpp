/*
 * Finds the two keys around a time and blends them with a cubic that meets both values and slopes;
 * keys must be in time order.
 */
#include "engine/core/KeyCurve.h"

#include <algorithm>

float KeyCurve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  // Negated so that NaN also gives the first value.
  if (!(time > Keys.front().Time)) return Keys.front().Value;
  if (time >= Keys.back().Time) return Keys.back().Value;
  const auto to = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
  const auto from = to - 1;
  const float span = to->Time - from->Time, t = (time - from->Time) / span, u = 1 - t;
  return u * u * ((1 + 2 * t) * from->Value + t * span * from->SlopeOut) +
         t * t * ((1 + 2 * u) * to->Value - u * span * to->SlopeIn);
}
