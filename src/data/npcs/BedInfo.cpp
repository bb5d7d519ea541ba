/*
 * Binds the bed rows, with the grade as their number key.
 */
#include "data/npcs/BedInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, BedInfo) {
  COLUMNS(Grade);
  COLUMNS(BuffID).Row("BuffInfo").Required();
  COLUMNS(BuffValue1, BuffValue2, DeBuffDuration);
}
