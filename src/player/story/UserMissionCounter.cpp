/*
 * Holds one running total for each combination of type, value and world mission; Find needs all
 * three to match. Reading a missing total gives 0 and adds no entry, while SetCount creates it.
 */
#include "player/story/UserMissionCounter.h"

#include "player/save/Records.h"

void UserMissionCount::Describe(Schema<UserMissionCount>& schema) { FIELDS(Type, Value, Count, WorldMissionID); }

void UserMissionCounter::Describe(Schema<UserMissionCounter>& schema) { FIELDS(DataList); }

Shared<UserMissionCount> UserMissionCounter::Find(eMissionType type, const std::string& value,
                                                  const std::string& worldMissionID) const {
  return Records::First(DataList, [&](const UserMissionCount& counter) {
    return counter.Type == type && counter.Value == value && counter.WorldMissionID == worldMissionID;
  });
}

double UserMissionCounter::GetCount(eMissionType type, const std::string& value,
                                    const std::string& worldMissionID) const {
  const auto counter = Find(type, value, worldMissionID);
  return counter ? counter->Count : 0;
}

// Replaces the total and does not add to it: to count 1 more on a stored 3, the caller passes 4.
void UserMissionCounter::SetCount(eMissionType type, const std::string& value, const std::string& worldMissionID,
                                  double count) {
  if (const auto counter = Find(type, value, worldMissionID)) {
    counter->Count = count;
  } else {
    // The arguments follow the order of the struct's fields, Count before WorldMissionID.
    DataList.push_back(MakeShared<UserMissionCount>(type, value, count, worldMissionID));
  }
}
