#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

struct UserMissionCount {
  static void Describe(Schema<UserMissionCount>& schema);

  eMissionType Type{};
  std::string Value;
  double Count = 0;  // exploring counts in fractions
  std::string WorldMissionID;
};

// The progress of missions. Those that count the same thing share a counter, and none is ever reset.
class UserMissionCounter {
 public:
  static void Describe(Schema<UserMissionCounter>& schema);

  double GetCount(eMissionType type, const std::string& value, const std::string& worldMissionID) const;
  void SetCount(eMissionType type, const std::string& value, const std::string& worldMissionID, double count);

  std::vector<Shared<UserMissionCount>> DataList;

 private:
  Shared<UserMissionCount> Find(eMissionType type, const std::string& value, const std::string& worldMissionID) const;
};
