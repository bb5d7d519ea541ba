#pragma once

#include "data/TableAccessor.h"

// The animation that plays for one kind of clip in one category. A body takes the first row of a kind whose animation
// its skeleton has.
struct AnimInfo {
  int Index = 0;
  eAnimCategory AnimCategory{};
  eAnimClipType Clip{};
  std::string Path, Value;  // the animation's name is "Path/Value", an empty part left out
};

using AnimInfoTable = DataParser<int, AnimInfo>;

struct ANIM_INFO : TableAccessor<AnimInfoTable> {
  // In table order, whatever the order of the categories.
  static Rows Get(const std::vector<eAnimCategory>& categories);
};
