#include "world/WeatherEffects.h"

eWeather WeatherEffects::Cur() {
  NotBuilt();
  return eWeather::None;
}
