#pragma once

#include "data/TableAccessor.h"

// A burst pattern: so many shots, then a pause.
struct BustTypeInfo {
  std::string BustTypeID;
  std::string BustSubTypeID;
  int FireCount = 0;
  float DelayRate = 0;  // the pause, in intervals between shots
};

using BustTypeInfoTable = DataParser<std::string, BustTypeInfo>;

struct BUST_TYPE_INFO : TableAccessor<BustTypeInfoTable> {};
