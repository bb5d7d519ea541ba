/*
 * Loads the climates and draws a weather from one by weight.
 */
#include "data/maps/WeatherInfo.h"

#include "data/NumberedColumns.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, WeatherInfo) {
  COLUMNS(WeatherID);
  COLUMNS(Weather1Rate, Weather1, Weather2Rate, Weather2, Weather3Rate, Weather3, Weather4Rate, Weather4, Weather5Rate,
          Weather5);
}

eWeather WEATHER_INFO::Rand(std::string_view weatherID) {
  const Row row = Get(weatherID);
  if (!row) return eWeather::None;
  // Rates and weathers must be listed in the same order, since the drawn position picks the
  // weather: position 2 belongs to Weather3Rate and Weather3.
  const int slot = Util::RandRate(std::vector<float>{row->Weather1Rate, row->Weather2Rate, row->Weather3Rate,
                                                     row->Weather4Rate, row->Weather5Rate});
  return Nth(slot, row->Weather1, row->Weather2, row->Weather3, row->Weather4, row->Weather5);
}
