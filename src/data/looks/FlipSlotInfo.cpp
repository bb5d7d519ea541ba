/*
 * Declares the slot pairs, each belonging to a character or a monster.
 */
#include "data/looks/FlipSlotInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, FlipSlotInfo) {
  COLUMNS(Index);
  COLUMNS(CharID).Row("CharInfo").Row("MonsterInfo").Required();
  COLUMNS(Left, Right);
}
