#pragma once

#include "engine/Core.h"
#include "player/UserGameTime.h"

// All that is saved of a player.
class UserData {
 public:
  // Looks up the row of FormationID.
  void UpdateFormation();

  std::string FormationID;
  Shared<UserGameTime> GameTime = MakeShared<UserGameTime>();
};
