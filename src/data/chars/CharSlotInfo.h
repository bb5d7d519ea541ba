#pragma once

#include "data/TableAccessor.h"

// Ties one slot of a skeleton to the piece of equipment or body that it shows. Of two rows of a group with the same
// SlotType, the later serves.
struct CharSlotInfo {
  int Index = 0;
  std::string SlotID;   // the group, named by SkeletonInfo::SlotID
  bool Enable = false;  // shows its attachment after a reset
  bool Reset = false;   // takes part in a reset; needed by a slot whose sprite is swapped
  eSlotType SlotType{};
  std::string Name;        // of the skeleton's slot
  std::string Attachment;  // shown while enabled
};

using CharSlotInfoTable = DataParser<int, CharSlotInfo>;

struct CHAR_SLOT_INFO : TableAccessor<CharSlotInfoTable> {
  static Rows Get(std::string_view id) { return Where(&CharSlotInfo::SlotID, id); }
};
