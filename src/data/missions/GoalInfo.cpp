/*
 * Loads the goals and reads their numbered level columns. Two getters pick the count or the reward
 * of one level, and the other two methods walk over the levels through them. All four need an
 * existing row.
 */
#include "data/missions/GoalInfo.h"

#include "data/NumberedColumns.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, GoalInfo) {
  COLUMNS(GoalID);
  COLUMNS(GoalName).TextKey().Required();
  COLUMNS(GoalType);
  COLUMNS(GoalMaxLv).Positive();
  COLUMNS(LinkRankID, LinkLv, LinkID, LinkLv2, LinkID2, RewardOptionType, Lv1GoalCount, Lv1RewardValue, Lv2GoalCount,
          Lv2RewardValue, Lv3GoalCount, Lv3RewardValue, Lv4GoalCount, Lv4RewardValue, Lv5GoalCount, Lv5RewardValue,
          Lv6GoalCount, Lv6RewardValue, Lv7GoalCount, Lv7RewardValue, Lv8GoalCount, Lv8RewardValue, Lv9GoalCount,
          Lv9RewardValue, Lv10GoalCount, Lv10RewardValue, Lv11GoalCount, Lv11RewardValue, Lv12GoalCount,
          Lv12RewardValue, Lv13GoalCount, Lv13RewardValue, Lv14GoalCount, Lv14RewardValue, Lv15GoalCount,
          Lv15RewardValue, Lv16GoalCount, Lv16RewardValue, Lv17GoalCount, Lv17RewardValue, Lv18GoalCount,
          Lv18RewardValue, Lv19GoalCount, Lv19RewardValue, Lv20GoalCount, Lv20RewardValue);
}

namespace {

// Must equal the number of columns listed in each of the two getters.
constexpr int kLevels = 20;

}  // namespace

int GOAL_INFO::GetGoalCount(const Row& data, int targetLevel) {
  const GoalInfo& row = *data;
  // Levels start at 1 and positions at 0, so level 1 reads Lv1GoalCount. Only the order of the
  // arguments ties a column to its level.
  return Nth(targetLevel - 1, row.Lv1GoalCount, row.Lv2GoalCount, row.Lv3GoalCount, row.Lv4GoalCount, row.Lv5GoalCount,
             row.Lv6GoalCount, row.Lv7GoalCount, row.Lv8GoalCount, row.Lv9GoalCount, row.Lv10GoalCount,
             row.Lv11GoalCount, row.Lv12GoalCount, row.Lv13GoalCount, row.Lv14GoalCount, row.Lv15GoalCount,
             row.Lv16GoalCount, row.Lv17GoalCount, row.Lv18GoalCount, row.Lv19GoalCount, row.Lv20GoalCount);
}

float GOAL_INFO::GetRewardValue(const Row& data, int targetLevel) {
  const GoalInfo& row = *data;
  return Nth(targetLevel - 1, row.Lv1RewardValue, row.Lv2RewardValue, row.Lv3RewardValue, row.Lv4RewardValue,
             row.Lv5RewardValue, row.Lv6RewardValue, row.Lv7RewardValue, row.Lv8RewardValue, row.Lv9RewardValue,
             row.Lv10RewardValue, row.Lv11RewardValue, row.Lv12RewardValue, row.Lv13RewardValue, row.Lv14RewardValue,
             row.Lv15RewardValue, row.Lv16RewardValue, row.Lv17RewardValue, row.Lv18RewardValue, row.Lv19RewardValue,
             row.Lv20RewardValue);
}

bool GOAL_INFO::IsRewardCount(const Row& data, int count) {
  for (int level = 1; level <= kLevels; ++level) {
    // Asks for an exact hit, so a count between those of two levels gives false. A level left at 0
    // makes a count of 0 match.
    if (GetGoalCount(data, level) == count) return true;
  }
  return false;
}

float GOAL_INFO::GetTotalRewardValue(const Row& data, int curLevel) {
  // A level above the highest is not capped: with a GoalMaxLv of 5, level 5 gives the full sum and
  // level 6 gives 0.
  if (curLevel > data->GoalMaxLv) return 0;
  float total = 0;
  // Rewards are gains, so they add up: 2, 3 and 5 make 10 at level 3. A level of 0 or less adds
  // nothing. The bound kLevels matters only where GoalMaxLv is above 20.
  for (int level = 1; level <= std::min(curLevel, kLevels); ++level) total += GetRewardValue(data, level);
  return total;
}
