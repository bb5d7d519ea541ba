/*
 * Lays out the columns for a character's unequipped look, tied to CharInfo by CharID.
 */
#include "data/chars/CharSubInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, CharSubInfo) {
  COLUMNS(CharID).Row("CharInfo");
  COLUMNS(SkeletonID).Row("SkeletonInfo").Required();
  COLUMNS(SkinHead, AnimCategory, Skin, Gloves, Shoes);
}
