/*
 * Lays out the columns of the fish table, with sizes, times and taps marked as positive.
 */
#include "data/gathering/FishInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, FishInfo) {
  COLUMNS(FishID);
  COLUMNS(FishItemID).Row("ItemInfo").Required();
  COLUMNS(FishResource).Sprite();
  COLUMNS(FishSize, WaitingTimeMin, WaitingTimeMax, BiteTimeMin, BiteTimeMax, PushButtonCount).Positive();
}
