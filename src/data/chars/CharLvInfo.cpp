#include "data/chars/CharLvInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, CharLvInfo) {
  COLUMNS(CharLv);
  COLUMNS(Exp).Positive();
  COLUMNS(GrenadeDmg).Positive();
}

namespace {

constexpr int kDefaultMaxLevel = 50;

PerRun<CHAR_LV_INFO::Row> LastData;

}  // namespace

int CHAR_LV_INFO::MAX_LEVEL() { return *LastData ? (*LastData)->CharLv : kDefaultMaxLevel; }

CHAR_LV_INFO::Row CHAR_LV_INFO::Get(int lv, bool checkLast) {
  Row& last = *LastData;
  if (checkLast && !last && Total() > 0) last = SortedBy(&CharLvInfo::CharLv, All()).back();
  return checkLast && last && lv >= last->CharLv ? last : TableAccessor::Get(lv);
}

int CHAR_LV_INFO::GetNeedExp(int curLevel, int curExp) {
  const Row row = Get(curLevel);
  return row ? row->Exp - curExp : 0;
}
