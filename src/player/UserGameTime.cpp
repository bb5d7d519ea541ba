/*
 * Steps the clock of day and night: time left falls as total time rises, and each new phase
 * overwrites whatever was left.
 */
#include "player/UserGameTime.h"

void UserGameTime::Describe(Schema<UserGameTime>& schema) { FIELDS(Type, RemainTime, TotalTime); }

bool UserGameTime::Update(float deltaTime) {
  RemainTime -= deltaTime;
  TotalTime += deltaTime;
  return RemainTime <= 0;
}

void UserGameTime::OnDay() {
  Type = eDayType::Day;
  RemainTime = TIME_D;
}

void UserGameTime::OnNight() {
  Type = eDayType::Night;
  RemainTime = TIME_N;
}
