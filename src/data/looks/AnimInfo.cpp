/*
 * Declares the animation table and picks out the rows of several categories at once.
 */
#include "data/looks/AnimInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, AnimInfo) {
  COLUMNS(Index);
  COLUMNS(AnimCategory, Clip, Path, Value);
}

ANIM_INFO::Rows ANIM_INFO::Get(const std::vector<eAnimCategory>& categories) {
  // Each row is tested once, so a repeated category adds no duplicates.
  return Where([&](const AnimInfo& row) {
    return std::find(categories.begin(), categories.end(), row.AnimCategory) != categories.end();
  });
}
