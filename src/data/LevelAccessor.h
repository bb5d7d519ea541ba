#pragma once

#include "data/TableAccessor.h"

// The accessor of a table with one row for each level, keyed by the column `Level`, and an Exp column.
template <class TTable, int TTable::Record::* Level, int DefaultMaxLevel>
struct LevelAccessor : TableAccessor<TTable> {
  using Base = TableAccessor<TTable>;
  using typename Base::Row;

  // The default, until a lookup with `checkLast` has found the table's last level.
  static int MAX_LEVEL() { return *LastData ? (**LastData).*Level : DefaultMaxLevel; }

  // With `checkLast`, a level past the end of the table gives the last row.
  static Row Get(int lv, bool checkLast = false) {
    Row& last = *LastData;
    if (checkLast && !last && Base::Total() > 0) last = Base::SortedBy(Level, Base::All()).back();
    return checkLast && last && lv >= MAX_LEVEL() ? last : Base::Get(lv);
  }

  // Negative when the level is overdue; 0 for a level without a row.
  static int GetNeedExp(int curLevel, int curExp) {
    const Row row = Get(curLevel);
    return row ? row->Exp - curExp : 0;
  }
  static int GetMaxExp(int curLevel) { return GetNeedExp(curLevel, 0); }

 private:
  static inline PerRun<Row> LastData;
};
