/*
 * Builds buffs that carry an owner and a start time, and writes their bonuses as text. Create
 * fills the record's own fields, then hands the ids and values to the base class. ToOptionString
 * pairs the three option types in Data with the buff's values and joins them.
 */
#include "player/squad/UserBuff.h"

#include "data/skills/AbilityInfo.h"
#include "data/skills/BuffInfo.h"
#include "player/USER.h"
#include "player/UserData.h"

void UserBuff::Describe(Schema<UserBuff>& schema) {
  schema.Inherit<BuffData>();
  FIELDS(Owner, CharID, Time);
}

Shared<UserBuff> UserBuff::Create(std::string owner, std::string charID, std::string id, std::string typeID,
                                  float duration, float val1, float val2, float val3) {
  const auto buff = MakeShared<UserBuff>();
  buff->Owner = std::move(owner);
  buff->CharID = std::move(charID);
  buff->Time = static_cast<float>(USER::Data()->GameTime->TotalTime);
  buff->SetChange(std::move(id), std::move(typeID));
  buff->SetValue(duration, val1, val2, val3);
  buff->Init();
  return buff;
}

std::string UserBuff::ToOptionString(const OrderedMap<eOptionType, float>& addValue,
                                     const std::string& separator) const {
  if (!Data) return {};
  std::string text;
  for (const auto& [type, value] :
       {OptionData{Data->Option1Type, Value1}, {Data->Option2Type, Value2}, {Data->Option3Type, Value3}}) {
    // Whether a separator is due depends on the text so far, not on the slot. With None first and
    // two real options after it, the text still begins with the second option and holds one
    // separator.
    text += GetOptionString(type, value + addValue.Get(type), !text.empty(), separator);
  }
  return text;
}

std::string UserBuff::GetOptionString(eOptionType type, float value, bool strCheck, const std::string& separator) {
  if (type == eOptionType::None) return {};
  return (strCheck ? separator : "") + ABILITY_INFO::ToString(type, value);
}
