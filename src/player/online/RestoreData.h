#pragma once

#include "engine/Core.h"

// The purchases that the game's operators have listed in the cloud, to be granted to this player again.
struct RestoreData {
  // What a claim came to. Nothing: no list, or one that could not be taken (it stays for the next claim). Granted: the
  // list was taken and its goods granted and booked, some or none of them. Unreadable: the list was damaged, and it is
  // deleted with nothing granted.
  enum class eClaim { Nothing, Granted, Unreadable };

  // The step before a cloud save's upload: takes the list from the cloud, grants and books it. `done` always runs, with
  // the outcome and the shown names of what was granted. The list is read before it is deleted, so that no purchase
  // is lost to a failed delete.
  static void Claim(Callback<eClaim, std::vector<std::string>> done);

  std::vector<std::string> Datas;  // store product ids
};
