/*
 * Lays out the columns of the table of skeleton slots.
 */
#include "data/chars/CharSlotInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, CharSlotInfo) {
  COLUMNS(Index);
  COLUMNS(SlotID).Required();
  COLUMNS(Enable, Reset, SlotType, Name, Attachment);
}
