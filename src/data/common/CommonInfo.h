#pragma once

#include "data/TableAccessor.h"

// A tuning number that belongs to no one item, weapon or monster.
struct CommonInfo {
  std::string CommonID;
  float Value = 0;
};

using CommonInfoTable = DataParser<std::string, CommonInfo>;

struct COMMON_INFO : TableAccessor<CommonInfoTable> {
  // T is int (halves go to the even neighbour; 0 when out of range), float or double. A missing id gives 0.
  template <class T>
  static T GetValue(std::string_view id);
};
