/*
 * Converts the length that a muzzle part adds into world units: an offset of 2 gives 0.5.
 */
#include "data/weapons/MuzzleInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MuzzleInfo) {
  COLUMNS(MuzzleResource).Asset("sprite").As("Weapons/{0}");
  COLUMNS(Offset);
}

float MUZZLE_INFO::GetOffset(std::string_view resource) {
  const Row row = Get(resource);
  return row ? row->Offset * 0.25f : 0;
}
