#pragma once

#include "engine/Core.h"
#include "player/UserGameTime.h"

class UserChar;

// All that is saved of a player.
class UserData {
 public:
  int64_t AdsEndTime = 0;
  // Looks up the row of FormationID.
  void UpdateFormation();

  std::vector<Shared<UserChar>> CharList;
  std::string FormationID;
  Shared<UserGameTime> GameTime = MakeShared<UserGameTime>();
};
