/*
 * Declares the columns of the mastery table and turns a row's four option slots into a sum, a list
 * or text.
 */
#include "data/weapons/WeaponLvInfo.h"

#include "data/NumberedColumns.h"
#include "data/skills/AbilityInfo.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, WeaponLvInfo) {
  COLUMNS(WeaponLv);
  COLUMNS(Exp).Positive();
  COLUMNS(Option1Type, Option1Value, Option2Type, Option2Value, Option3Type, Option3Value, Option4Type, Option4Value);
}

float WEAPON_LV_INFO::GetValue(const Row& row, eOptionType optionType) {
  // A missing row counts as no bonus, so callers may pass a failed lookup.
  return row ? FourOptionsOf(*row).Sum(optionType) : 0;
}

std::vector<OptionData> WEAPON_LV_INFO::GetOptions(const Row& row) {
  return row ? FourOptionsOf(*row).List() : std::vector<OptionData>();
}

std::string WEAPON_LV_INFO::GetOptionString(const Row& row) { return Strings::Join(GetOptionStringList(row), "\n\n"); }

std::vector<std::string> WEAPON_LV_INFO::GetOptionStringList(const Row& row) {
  std::vector<std::string> lines;
  // GetOptions gives an empty list for a missing row, so no check is needed here.
  for (const OptionData& option : GetOptions(row))
    lines.push_back(ABILITY_INFO::ToString(option.OptionType, option.Value));
  return lines;
}
