#pragma once

#include "data/TableAccessor.h"

// The weights of the qualities 0, 1 and 2: for crafting at a facility of grade 1, 2 and 3, and for loot.
struct QualityRandInfo {
  std::string QualityRandID;
  float BaseRateNormal = 0, BaseRateHigh = 0, BaseRateHighest = 0;
  float UP1RateNormal = 0, UP1RateHigh = 0, UP1RateHighest = 0;
  float UP2RateNormal = 0, UP2RateHigh = 0, UP2RateHighest = 0;
  float DropRateNormal = 0, DropRateHigh = 0, DropRateHighest = 0;
};

using QualityRandInfoTable = DataParser<std::string, QualityRandInfo>;

// Every draw gives quality 0 when its row is missing.
struct QUALITY_RAND_INFO : TableAccessor<QualityRandInfoTable> {
  static int GetProductQuality(const Row& row, int grade);
  static int GetProductQuality(std::string_view id, int grade) { return GetProductQuality(Get(id), grade); }
  static int GetDropQuality(const Row& row);
  // Only gear draws; any other item is of quality 0.
  static int GetDropQuality(std::string_view itemID);
  // The same, as a RewardItemData::QualityOf.
  static int OfDrop(const std::string& itemID) { return GetDropQuality(itemID); }
};
