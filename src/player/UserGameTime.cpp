#include "player/UserGameTime.h"

#include "engine/Core.h"

bool UserGameTime::IsNight() const {
  NotBuilt();
  return false;
}
