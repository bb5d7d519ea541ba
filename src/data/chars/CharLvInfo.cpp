/*
 * Lays out the columns of the character level table.
 */
#include "data/chars/CharLvInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, CharLvInfo) {
  COLUMNS(CharLv);
  COLUMNS(Exp).Positive();
  COLUMNS(GrenadeDmg).Positive();
}
