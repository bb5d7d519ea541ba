/*
 * Counts progress by goal type and turns it into levels that the player takes goal by goal.
 * AddCount opens a type's goals on its first count and afterwards acts only when the whole number
 * rises; Init and LevelUp also recount the goals that have a level waiting, and signal it. Data is
 * not a described field, so Init must run before a goal can be opened or levelled.
 */
#include "player/story/UserGoal.h"

#include "data/missions/GoalInfo.h"
#include "data/texts/TextData.h"
#include "player/save/Records.h"

namespace {

constexpr const char* kOpenedMonologue = "G2001";
constexpr std::array kReachedMonologues = {"G3001", "G3002", "G3003"};

// In single precision, so that a sum of hundredths that falls a hair short of a whole number still reaches it.
int WholePart(double count) { return Math::ToInt(std::floor(static_cast<float>(count))); }

// Needs goal.Data. A goal at level 2 is measured against the count for level 3.
bool ReachesNextLevel(const UserGoalData& goal, double count) {
  return count >= GOAL_INFO::GetGoalCount(goal.Data, goal.Level + 1);
}

}  // namespace

void UserGoalData::Describe(Schema<UserGoalData>& schema) { FIELDS(ID, Level); }

void UserGoalData::Init() { Data = GOAL_INFO::Get(ID); }

void UserGoalData::LevelUp() {
  if (!IsMax()) ++Level;
}

bool UserGoalData::IsMax() const { return !Data || Level >= Data->GoalMaxLv; }

void UserGoalCount::Describe(Schema<UserGoalCount>& schema) { FIELDS(Type, Count); }

void UserGoal::Describe(Schema<UserGoal>& schema) { FIELDS(DataList, CountList); }

void UserGoal::Init() {
  for (const auto& row : GOAL_INFO::All()) {
    if (!GetData(row->GoalID)) DataList.push_back(MakeShared<UserGoalData>(row->GoalID));
  }
  for (const auto& goal : DataList) goal->Init();
  // A table without any row has failed to load: the player's levels must outlive that.
  if (GOAL_INFO::Total() > 0) std::erase_if(DataList, [](const auto& goal) { return !goal->Data; });

  // Only a type's first count opens its goals: a goal added to the table after its type was counted stays closed.
  for (eGoalType openFromTheStart : {eGoalType::Exploring, eGoalType::Gathering, eGoalType::Kill_Wilder}) {
    AddCount(openFromTheStart, 0);
  }
  // Adding 0 to an existing counter returns before any recount, so the waiting levels are counted
  // here.
  UpdateLevelUpCount();
}

void UserGoal::AddCount(eGoalType type, double count) {
  const Shared<UserGoalCount> counter = GetCount(type);
  if (!counter) return StartCounting(type, count);
  const int before = WholePart(counter->Count);
  counter->Count += count;
  const int after = WholePart(counter->Count);
  // Fractions add up quietly: 4.6 plus 0.3 is still 4 and stops here, while 0.2 more makes 5.1,
  // which recounts and may bring a monologue.
  if (after <= before) return;
  UpdateLevelUpCount();
  CheckReward(type, after);
}

void UserGoal::StartCounting(eGoalType type, double count) {
  CountList.push_back(MakeShared<UserGoalCount>(type, count));
  Open(type);
  // A first count of 0 is silent, which lets Init open goals without a monologue.
  if (count <= 0) return;
  for (const auto& goal : GoalsOf(type)) Event_Monologue(kOpenedMonologue, {STRING::Get(goal->Data->GoalName)});
}

void UserGoal::Open(eGoalType type) {
  // Lifts Closed, -1, to 0 and leaves a goal at level 3 as it is, so no level is lost.
  for (const auto& goal : GoalsOf(type)) goal->Level = std::max(goal->Level, 0);
}

void UserGoal::CheckReward(eGoalType type, int cur) {
  for (const auto& goal : GoalsOf(type)) {
    if (!goal->Valid() || goal->IsMax() || !GOAL_INFO::IsRewardCount(goal->Data, cur)) continue;
    Event_Monologue(kReachedMonologues[Rng::Int(0, kReachedMonologues.size())], {STRING::Get(goal->Data->GoalName)});
  }
}

// Leaves out goals without a row, so callers can read Data without a test.
std::vector<Shared<UserGoalData>> UserGoal::GoalsOf(eGoalType type) const {
  return Records::Where(DataList, [=](const UserGoalData& goal) { return goal.Data && goal.Data->GoalType == type; });
}

Shared<UserGoalCount> UserGoal::GetCount(eGoalType type) const {
  return Records::First(CountList, [=](const UserGoalCount& counter) { return counter.Type == type; });
}

Shared<UserGoalData> UserGoal::GetData(const std::string& id) const {
  return Records::Find(DataList, &UserGoalData::ID, id);
}

// False when the goal, its row or its counter is missing. It does not look for the highest level,
// so the counts below test IsMax beside it.
bool UserGoal::IsReward(const std::string& id) const {
  const auto goal = GetData(id);
  const auto counter = goal && goal->Data ? GetCount(goal->Data->GoalType) : nullptr;
  return counter && ReachesNextLevel(*goal, counter->Count);
}

void UserGoal::LevelUp(const std::string& id) {
  if (const auto goal = GetData(id)) goal->LevelUp();
  UpdateLevelUpCount();
}

// Counts goals and not levels: one whose count is three levels ahead adds 1. The signal fires even
// when the number is unchanged.
void UserGoal::UpdateLevelUpCount() {
  const auto hasLevelToTake = [this](const auto& goal) {
    return goal->Valid() && !goal->IsMax() && IsReward(goal->ID);
  };
  LevelUpCount = static_cast<int>(std::count_if(DataList.begin(), DataList.end(), hasLevelToTake));
  Event_LevelUpCount();
}

// Counts afresh, without changing LevelUpCount or signalling.
int UserGoal::GetRemainLevelUpCount() const {
  const auto hasLevelToTake = [this](const auto& goal) { return !goal->IsMax() && IsReward(goal->ID); };
  return static_cast<int>(std::count_if(DataList.begin(), DataList.end(), hasLevelToTake));
}

float UserGoal::GetOptionValue(eOptionType type) const {
  float sum = 0;
  for (const auto& goal : DataList) {
    // Only levels taken add anything; a goal just opened stands at 0.
    if (goal->Level > 0 && goal->Data && goal->Data->RewardOptionType == type) {
      sum += GOAL_INFO::GetTotalRewardValue(goal->Data, goal->Level);
    }
  }
  return sum;
}

std::vector<OptionData> UserGoal::GetOptions() const {
  std::vector<OptionData> options;
  for (const auto& goal : DataList) {
    if (goal->Level <= 0 || !goal->Data) continue;
    OptionDataExtension::AddData(options, goal->Data->RewardOptionType,
                                 GOAL_INFO::GetTotalRewardValue(goal->Data, goal->Level));
  }
  return options;
}
