#pragma once

#include "data/TableAccessor.h"

// Two slots that trade places when a body turns round, so that an eye patch stays on the same eye.
struct FlipSlotInfo {
  int Index = 0;
  std::string CharID;
  eSlotType Left{};   // shown while the body faces its normal way
  eSlotType Right{};  // shown while it is mirrored
};

using FlipSlotInfoTable = DataParser<int, FlipSlotInfo>;

struct FLIP_SLOT_INFO : TableAccessor<FlipSlotInfoTable> {
  static Rows Get(std::string_view charID) { return Where(&FlipSlotInfo::CharID, charID); }
};
