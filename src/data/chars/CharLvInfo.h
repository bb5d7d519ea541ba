#pragma once

#include "data/LevelAccessor.h"

// One level of a squad character.
struct CharLvInfo {
  int CharLv = 0;
  int Exp = 0;  // needed to go from this level to the next
  int GrenadeDmg = 0;
};

using CharLvInfoTable = DataParser<int, CharLvInfo>;

struct CHAR_LV_INFO : LevelAccessor<CharLvInfoTable, &CharLvInfo::CharLv, 50> {};
