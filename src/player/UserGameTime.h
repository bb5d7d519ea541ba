#pragma once

#include <limits>

#include "engine/Core.h"

enum class eDayType { Day, Night };

// The saved clock of day and night, in seconds. It runs only while the world does.
class UserGameTime {
 public:
  static constexpr double TIME_D = 900;
  static constexpr double TIME_N = 600;

  static void Describe(Schema<UserGameTime>& schema);

  // True when the phase is over.
  bool Update(float deltaTime);
  // A new phase always starts full.
  void Switch() { IsDay() ? OnNight() : OnDay(); }
  void OnDay();
  void OnNight();

  bool IsDay() const { return Type == eDayType::Day; }
  bool IsNight() const { return Type == eDayType::Night; }
  double TomorrowRemainTime() const { return IsNight() ? RemainTime : RemainTime + TIME_N; }
  // Lamps come on a minute before nightfall.
  bool EnableLight() const { return IsNight() || RemainTime <= 60; }
  double ElapsedTime() const { return (IsNight() ? TIME_N : TIME_D) - RemainTime; }

  eDayType Type = eDayType::Day;
  double RemainTime = std::numeric_limits<float>::max();
  double TotalTime = 0;  // over the whole saved game; buffs and active skills count on it
};
