#pragma once

#include "engine/Core.h"

// The purchases that the game's operators have listed in the cloud, to be granted to this player again.
struct RestoreData {
  // The step before a cloud save's upload: takes the list from the cloud, grants and books it, and saves. `done` always
  // runs, with the shown names of what was granted. A list that cannot be read or deleted stays, and grants nothing.
  static void Claim(Callback<std::vector<std::string>> done);

  std::vector<std::string> Datas;  // store product ids
};
