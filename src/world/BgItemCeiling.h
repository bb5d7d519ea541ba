#pragma once

#include "world/BgItem.h"

// Scenery overhead, drawn above everything: beams, awnings, branches.
class BgItemCeiling : public BgItem {
 public:
  static void Describe(Schema<BgItemCeiling>& schema);

  void LoadData(Shared<const MapItemInfo> data) override;
};
