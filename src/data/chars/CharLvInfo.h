#pragma once

#include "data/TableAccessor.h"

// One level of a squad character.
struct CharLvInfo {
  int CharLv = 0;
  int Exp = 0;  // needed to go from this level to the next
  int GrenadeDmg = 0;
};

using CharLvInfoTable = DataParser<int, CharLvInfo>;

struct CHAR_LV_INFO : TableAccessor<CharLvInfoTable> {
  // 50, until a lookup with `checkLast` has found the table's last level.
  static int MAX_LEVEL();
  // With `checkLast`, a level past the end of the table gives the last row.
  static Row Get(int lv, bool checkLast = false);
  // Negative when the level is overdue; 0 for a level without a row.
  static int GetNeedExp(int curLevel, int curExp);
  static int GetMaxExp(int curLevel) { return GetNeedExp(curLevel, 0); }
};
