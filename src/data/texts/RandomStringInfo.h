#pragma once

#include "data/TableAccessor.h"

// One of the lines that a character may call out on some occasion.
struct RandomStringInfo {
  int Index = 0;
  std::string RandomStringID;  // the occasion: a group of rows
  std::string StringID;        // text key
};

using RandomStringInfoTable = DataParser<int, RandomStringInfo>;

struct RANDOM_STRING_INFO : TableAccessor<RandomStringInfoTable> {
  // A random line of the group, ready to show; empty when the group has none.
  static std::string Get(std::string_view randomStringID);
};
