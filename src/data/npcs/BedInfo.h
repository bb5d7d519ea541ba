#pragma once

#include "data/TableAccessor.h"

// The buff with which the squad wakes from a bed of one grade.
struct BedInfo {
  int Grade = 0;
  std::string BuffID;
  float BuffValue1 = 0, BuffValue2 = 0;
  float DeBuffDuration = 0;  // seconds
};

using BedInfoTable = DataParser<int, BedInfo>;

struct BED_INFO : TableAccessor<BedInfoTable> {
  // Grades run from 1 without gaps.
  static bool MaxGrade(const Row& data) { return data->Grade == Total(); }
};
