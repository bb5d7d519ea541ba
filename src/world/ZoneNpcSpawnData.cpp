/*
 * Pos() reads no member: it calls NotBuilt() and returns a default Vec3.
 */
#include "world/ZoneNpcSpawnData.h"

Vec3 ZoneNpcSpawnData::Pos() const {
  NotBuilt();
  return {};
}
