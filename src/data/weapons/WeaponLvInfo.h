#pragma once

#include "data/LevelAccessor.h"
#include "data/items/OptionData.h"

// One level of mastery with a class of weapon, counted from 0, and the whole bonus at that level.
struct WeaponLvInfo {
  int WeaponLv = 0;
  int Exp = 0;  // needed to go from this level to the next
  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{};
  float Option1Value = 0, Option2Value = 0, Option3Value = 0, Option4Value = 0;
};

using WeaponLvInfoTable = DataParser<int, WeaponLvInfo>;

struct WEAPON_LV_INFO : LevelAccessor<WeaponLvInfoTable, &WeaponLvInfo::WeaponLv, 10> {
  static float GetValue(const Row& row, eOptionType optionType);
  static std::vector<OptionData> GetOptions(const Row& row);
  // The bonuses as texts: with an empty line between them, or as a list.
  static std::string GetOptionString(const Row& row);
  static std::vector<std::string> GetOptionStringList(const Row& row);
};
