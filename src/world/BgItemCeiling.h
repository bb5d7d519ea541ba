#pragma once

#include "world/BgItem.h"

class CameraAlphaObj;

// Scenery overhead, drawn above everything: beams, awnings, branches. It fades while the leader stands under it.
class BgItemCeiling : public BgItem {
 public:
  static void Describe(Schema<BgItemCeiling>& schema);

  void LoadData(Shared<const MapItemInfo> data) override;

  Ref<CameraAlphaObj> AlphaObj;
};
