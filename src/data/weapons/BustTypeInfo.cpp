/*
 * Declares the columns of the burst patterns, whose shot count must be positive.
 */
#include "data/weapons/BustTypeInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, BustTypeInfo) {
  COLUMNS(BustTypeID);
  COLUMNS(BustSubTypeID);
  COLUMNS(FireCount).Positive();
  COLUMNS(DelayRate);
}
