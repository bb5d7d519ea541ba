#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

// The rain, snow, cloud or dust over the field.
class WeatherEffects {
 public:
  static eWeather Cur();

  inline static PerRun<bool> Enabled;  // Weather is only drawn on the highest graphics level.
};
