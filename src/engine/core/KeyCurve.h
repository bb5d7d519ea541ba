#pragma once

#include <vector>

// A value over time, through Hermite keys. Outside its keys it holds the nearest one; with none it is 0.
// In content: `[[time, value], [time, value, slope], [time, value, slopeIn, slopeOut]]`, where a key without
// slopes runs in straight lines to its neighbours; or one number for a constant.
struct KeyCurve {
  struct Key {
    float Time = 0, Value = 0, SlopeIn = 0, SlopeOut = 0;
  };

  float Evaluate(float time) const;
  // The time of the last key.
  float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }

  std::vector<Key> Keys;
};
