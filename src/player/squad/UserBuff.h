#pragma once

#include "player/BuffData.h"

// A buff that outlives the scene, on one character or on the whole squad.
class UserBuff : public BuffData {
 public:
  static constexpr const char* TeamOwner = "Team";

  static void Describe(Schema<UserBuff>& schema);
  static Shared<UserBuff> Create(std::string owner, std::string charID, std::string id, std::string typeID,
                                 float duration, float val1, float val2, float val3);

  bool IsSameOwner(std::string_view owner) const { return Owner == owner || Owner == TeamOwner; }
  // Its bonuses as text, each raised by what `addValue` holds for its stat.
  std::string ToOptionString(const OrderedMap<eOptionType, float>& addValue, const std::string& separator) const;
  // Empty for None; with `strCheck` it begins with the separator.
  static std::string GetOptionString(eOptionType type, float value, bool strCheck, const std::string& separator);

  std::string Owner;   // a character's id, or TeamOwner
  std::string CharID;  // who received it
  float Time = 0;      // when, on the saved clock's total
};
