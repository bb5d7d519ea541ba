/*
 * Converts the offset of a laser dot from table units to world units, mirroring x: (4, 2) becomes
 * (-1, 0.5).
 */
#include "data/weapons/LaserPointInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, LaserPointInfo) {
  COLUMNS(LaserPointResource).Asset("sprite").As("Weapons/{0}");
  COLUMNS(Offset);
  COLUMNS(Color).Required();
}

Vec2 LASER_POINT_INFO::GetOffset(const Row& row) {
  if (!row) return {0, 0};
  return {row->Offset.x * -0.25f, row->Offset.y * 0.25f};
}
