#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

// The rain, snow, cloud or dust over the field.
class WeatherEffects {
 public:
  static eWeather Cur();
};
