#pragma once

#include "data/TableAccessor.h"

// A long-running goal of up to 20 levels, each of which raises one stat of the squad.
struct GoalInfo {
  std::string GoalID;
  std::string GoalName;  // text key
  eGoalType GoalType{};  // the player's counter that advances it
  int GoalMaxLv = 0;
  std::string LinkRankID;  // the leaderboard that the counter is reported to
  // Two achievements, and the levels that earn them.
  int LinkLv = 0, LinkLv2 = 0;
  std::string LinkID, LinkID2;
  eOptionType RewardOptionType{};
  // Counts are totals of the counter; reward values are gains.
  int Lv1GoalCount = 0, Lv2GoalCount = 0, Lv3GoalCount = 0, Lv4GoalCount = 0, Lv5GoalCount = 0, Lv6GoalCount = 0,
      Lv7GoalCount = 0, Lv8GoalCount = 0, Lv9GoalCount = 0, Lv10GoalCount = 0, Lv11GoalCount = 0, Lv12GoalCount = 0,
      Lv13GoalCount = 0, Lv14GoalCount = 0, Lv15GoalCount = 0, Lv16GoalCount = 0, Lv17GoalCount = 0, Lv18GoalCount = 0,
      Lv19GoalCount = 0, Lv20GoalCount = 0;
  float Lv1RewardValue = 0, Lv2RewardValue = 0, Lv3RewardValue = 0, Lv4RewardValue = 0, Lv5RewardValue = 0,
        Lv6RewardValue = 0, Lv7RewardValue = 0, Lv8RewardValue = 0, Lv9RewardValue = 0, Lv10RewardValue = 0,
        Lv11RewardValue = 0, Lv12RewardValue = 0, Lv13RewardValue = 0, Lv14RewardValue = 0, Lv15RewardValue = 0,
        Lv16RewardValue = 0, Lv17RewardValue = 0, Lv18RewardValue = 0, Lv19RewardValue = 0, Lv20RewardValue = 0;
};

using GoalInfoTable = DataParser<std::string, GoalInfo>;

struct GOAL_INFO : TableAccessor<GoalInfoTable> {
  // Both are 0 outside levels 1 to 20.
  static int GetGoalCount(const Row& data, int targetLevel);
  static float GetRewardValue(const Row& data, int targetLevel);
  // Whether `count` is the count of any of the 20 levels, used or not.
  static bool IsRewardCount(const Row& data, int count);
  // What levels 1 to `curLevel` give together; 0 above the goal's highest level.
  static float GetTotalRewardValue(const Row& data, int curLevel);
};
