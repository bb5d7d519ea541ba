#pragma once

#include "engine/Core.h"

// The keys of one property of a clip, at fractions of the clip's length.
using ClipKeys = std::vector<std::pair<float, const Json*>>;

// One value is a constant, a list is spaced evenly, and a map gives the times. With `isPair` a value is [x, y]. In a
// looping clip a list leaves room to come back to its first value.
ClipKeys ReadClipKeys(const Json& json, bool loops, bool isPair = false);

// A smooth curve through the keys that never overshoots them. `component` picks from pairs.
KeyCurve SmoothCurve(const ClipKeys& keys, bool loops, std::optional<int> component = {});
