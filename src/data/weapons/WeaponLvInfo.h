#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// One level of mastery with a class of weapon, counted from 0, and the whole bonus at that level.
struct WeaponLvInfo {
  int WeaponLv = 0;
  int Exp = 0;  // needed to go from this level to the next
  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{};
  float Option1Value = 0, Option2Value = 0, Option3Value = 0, Option4Value = 0;
};

using WeaponLvInfoTable = DataParser<int, WeaponLvInfo>;

struct WEAPON_LV_INFO : TableAccessor<WeaponLvInfoTable> {
  // The table's last level; 10 until a lookup with `checkLast` has found it.
  static int MAX_LEVEL();
  // With `checkLast`, a level past the end of the table gives the last row.
  static Row Get(int lv, bool checkLast = false);
  // Negative when the level is overdue; 0 for a level without a row.
  static int GetNeedExp(int curLevel, int curExp);
  static int GetMaxExp(int curLevel) { return GetNeedExp(curLevel, 0); }

  static float GetValue(const Row& row, eOptionType optionType);
  static std::vector<OptionData> GetOptions(const Row& row);
  // The bonuses as texts: with an empty line between them, or as a list.
  static std::string GetOptionString(const Row& row);
  static std::vector<std::string> GetOptionStringList(const Row& row);
};
