#pragma once

#include "data/items/OptionData.h"
#include "engine/Core.h"

struct GoalInfo;

// How many levels of one goal the player has taken.
class UserGoalData {
 public:
  static constexpr int Closed = -1;

  static void Describe(Schema<UserGoalData>& schema);

  void Init();
  void LevelUp();
  // Whether it has been opened, and has a row.
  bool Valid() const { return Level > Closed && Data; }
  bool IsMax() const;

  std::string ID;
  int Level = Closed;

  Shared<const GoalInfo> Data;  // empty only when the whole table failed to load
};

struct UserGoalCount {
  static void Describe(Schema<UserGoalCount>& schema);

  eGoalType Type{};
  double Count = 0;
};

// The long-running goals. The first count of a type opens its goals; the player then takes each level that the count
// has reached, and every level taken strengthens the squad.
class UserGoal {
 public:
  static void Describe(Schema<UserGoal>& schema);

  void Init();
  void AddCount(eGoalType type, double count);
  Shared<UserGoalCount> GetCount(eGoalType type) const;
  Shared<UserGoalData> GetData(const std::string& id) const;

  // Whether the count has reached the next level's.
  bool IsReward(const std::string& id) const;
  // Does not test IsReward.
  void LevelUp(const std::string& id);
  void UpdateLevelUpCount();
  int GetRemainLevelUpCount() const;

  float GetOptionValue(eOptionType type) const;
  std::vector<OptionData> GetOptions() const;

  std::vector<Shared<UserGoalData>> DataList;
  std::vector<Shared<UserGoalCount>> CountList;

  int LevelUpCount = 0;  // the goals with a level to take
  Signal<> Event_LevelUpCount;
  // A monologue's id and its arguments.
  Signal<std::string, std::vector<std::string>> Event_Monologue;

 private:
  std::vector<Shared<UserGoalData>> GoalsOf(eGoalType type) const;
  void StartCounting(eGoalType type, double count);
  void Open(eGoalType type);
  void CheckReward(eGoalType type, int cur);
};
