#pragma once

#include "data/TableAccessor.h"

// A climate: five weathers and their weights.
struct WeatherInfo {
  std::string WeatherID;
  float Weather1Rate = 0, Weather2Rate = 0, Weather3Rate = 0, Weather4Rate = 0, Weather5Rate = 0;
  eWeather Weather1{}, Weather2{}, Weather3{}, Weather4{}, Weather5{};
};

using WeatherInfoTable = DataParser<std::string, WeatherInfo>;

struct WEATHER_INFO : TableAccessor<WeatherInfoTable> {
  // None without a row.
  static eWeather Rand(std::string_view weatherID);
};
