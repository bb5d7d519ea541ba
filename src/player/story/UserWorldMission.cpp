/*
 * Keeps the indexes of the rewards taken, without duplicates, because Reward looks before it adds.
 */
#include "player/story/UserWorldMission.h"

#include "foundation/Extension.Collections.h"

void UserWorldMission::Describe(Schema<UserWorldMission>& schema) { FIELDS(ID, CompleteRewards); }

Shared<UserWorldMission> UserWorldMission::Create(const std::string& id) { return MakeShared<UserWorldMission>(id); }

bool UserWorldMission::Reward(int index) {
  if (IsCompleteReward(index)) return false;
  CompleteRewards.push_back(index);
  // The new index lands at the end: 1, 3 and then 2 is sorted to 1, 2, 3.
  std::sort(CompleteRewards.begin(), CompleteRewards.end());
  return true;
}

bool UserWorldMission::IsCompleteReward(int index) const { return Extension::Contains(CompleteRewards, index); }
