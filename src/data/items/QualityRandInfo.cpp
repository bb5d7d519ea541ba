/*
 * Draws an item's quality from three weights, which come from the facility's grade for crafted
 * items and from the loot columns for drops. Both ways end in DrawQuality.
 */
#include "data/items/QualityRandInfo.h"

#include "data/items/ItemInfo.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, QualityRandInfo) {
  COLUMNS(QualityRandID, BaseRateNormal, BaseRateHigh, BaseRateHighest, UP1RateNormal, UP1RateHigh, UP1RateHighest);
  COLUMNS(UP2RateNormal, UP2RateHigh, UP2RateHighest, DropRateNormal, DropRateHigh, DropRateHighest);
}

namespace {

int DrawQuality(float normal, float high, float highest) {
  const int drawn = Util::RandRate(std::vector<float>{normal, high, highest});
  // The position of the drawn weight is the quality itself, and any other result counts as 0.
  return drawn == 1 || drawn == 2 ? drawn : 0;
}

}  // namespace

int QUALITY_RAND_INFO::GetProductQuality(const Row& row, int grade) {
  // A missing row is treated as grade 0, which falls to the default before any case reads the row.
  switch (row ? grade : 0) {
    case 1:
      return DrawQuality(row->BaseRateNormal, row->BaseRateHigh, row->BaseRateHighest);
    case 2:
      return DrawQuality(row->UP1RateNormal, row->UP1RateHigh, row->UP1RateHighest);
    case 3:
      return DrawQuality(row->UP2RateNormal, row->UP2RateHigh, row->UP2RateHighest);
    default:
      return 0;
  }
}

int QUALITY_RAND_INFO::GetDropQuality(const Row& row) {
  return row ? DrawQuality(row->DropRateNormal, row->DropRateHigh, row->DropRateHighest) : 0;
}

int QUALITY_RAND_INFO::GetDropQuality(std::string_view itemID) {
  // Items whose type does not use drop quality return 0 without a draw.
  return ITEM_INFO::UseDropQuality(itemID) ? GetDropQuality(QUALITY_RAND_INFO::Get("1001")) : 0;
}
