#pragma once

#include "engine/Core.h"

// The rewards of one world mission that the player has taken.
class UserWorldMission {
 public:
  static void Describe(Schema<UserWorldMission>& schema);
  static Shared<UserWorldMission> Create(const std::string& id);

  // Records it; true only the first time.
  bool Reward(int index);
  bool IsCompleteReward(int index) const;

  std::string ID;
  std::vector<int> CompleteRewards;  // ascending
};
