/*
 * Maps the passive skill table and works out what a skill gives at a level. The numbered option
 * columns are first gathered into four slots by SlotsOf, and the value, list and description
 * methods all read from those. The weapon condition is applied differently for showing and for
 * stats, so the two paths should not be merged.
 */
#include "data/skills/SkillInfo.h"

#include "data/NumberedColumns.h"
#include "data/skills/AbilityInfo.h"
#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, SkillInfo) {
  COLUMNS(SkillID);
  COLUMNS(SkillName).TextKey().Required();
  COLUMNS(SkillIcon).Sprite();
  COLUMNS(SkillMaxLv).Positive();
  COLUMNS(IsGoliathActive, ActiveCondition, Option1Type, Option1Value, Option2Type, Option2Value, Option3Type,
          Option3Value, Option4Type, Option4Value);
}

namespace {

OptionSlots<4> SlotsOf(const SkillInfo& row, int level) {
  const auto slot = [level](eOptionType type, const std::vector<float>& values) {
    // Levels count from 1 and list positions from 0, so level 3 reads values[2]. Level 0, or level
    // 6 of a five-entry list, gives 0 instead of reading outside the vector.
    return OptionData{type, level >= 1 && level <= std::ssize(values) ? values[level - 1] : 0};
  };
  return {{slot(row.Option1Type, row.Option1Value), slot(row.Option2Type, row.Option2Value),
           slot(row.Option3Type, row.Option3Value), slot(row.Option4Type, row.Option4Value)}};
}

bool WorksWith(const SkillInfo& row, eActiveCondition weapon) {
  return row.ActiveCondition == eActiveCondition::None || row.ActiveCondition == weapon;
}

}  // namespace

std::string SKILL_INFO::GetName(std::string_view id) {
  const Row row = Get(id);
  return row ? STRING::Get(row->SkillName) : std::string();
}

int SKILL_INFO::GetMaxLevel(std::string_view id) {
  const Row row = Get(id);
  return row ? row->SkillMaxLv : 0;
}

float SKILL_INFO::GetValue(const Row& data, int index, int level) {
  // The index is checked before it is used: slot 1 is Slots[0] and slot 4 is Slots[3].
  return data && index >= 1 && index <= 4 ? SlotsOf(*data, level).Slots[index - 1].Value : 0;
}

std::vector<OptionData> SKILL_INFO::GetOptions(const Row& data, int level, eActiveCondition activeCondition) {
  // None has to be tested apart, because WorksWith would turn down a weapon-bound skill when asked
  // with None.
  if (!data || (activeCondition != eActiveCondition::None && !WorksWith(*data, activeCondition))) return {};
  return SlotsOf(*data, level).List();
}

float SKILL_INFO::GetValue(const Row& data, eOptionType optionType, int level, eActiveCondition activeCondition) {
  return data && WorksWith(*data, activeCondition) ? SlotsOf(*data, level).Sum(optionType) : 0;
}

std::string SKILL_INFO::GetDesc(const Row& data, int level) {
  std::string text;
  for (const OptionData& option : GetOptions(data, level, eActiveCondition::None)) {
    if (!text.empty()) text += '\n';
    text += ABILITY_INFO::ToString(option.OptionType, option.Value);
  }
  return text;
}
