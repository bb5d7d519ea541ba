#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// A passive skill: up to four bonuses that grow with its level, perhaps only with one class of weapon in hand.
struct SkillInfo {
  std::string SkillID;
  std::string SkillName;  // text key
  std::string SkillIcon;
  int SkillMaxLv = 0;
  bool IsGoliathActive = false;
  eActiveCondition ActiveCondition{};  // None: always
  // Each value list holds the whole bonus at level 1, at level 2....
  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{};
  std::vector<float> Option1Value, Option2Value, Option3Value, Option4Value;
};

using SkillInfoTable = DataParser<std::string, SkillInfo>;

struct SKILL_INFO : TableAccessor<SkillInfoTable> {
  static std::string GetName(std::string_view id);
  static int GetMaxLevel(std::string_view id);
  // The value of slot `index`, 1 to 4; 0 for a level that the slot does not list.
  static float GetValue(const Row& data, int index, int level);
  // For showing: asked with None, a skill lists its bonuses whatever weapon it needs.
  static std::vector<OptionData> GetOptions(const Row& data, int level, eActiveCondition activeCondition);
  // For stats: asked with None, a skill that needs a weapon gives nothing.
  static float GetValue(const Row& data, eOptionType optionType, int level, eActiveCondition activeCondition);
  // The bonuses, one a line.
  static std::string GetDesc(const Row& data, int level);
};
