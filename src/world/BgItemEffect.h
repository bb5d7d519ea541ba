#pragma once

#include "world/BgItem.h"

class PlayEffect;

// A looping effect that the map places: smoke from a chimney, sparks from a cable.
class BgItemEffect : public BgItem {
 public:
  static void Describe(Schema<BgItemEffect>& schema);

  using BgItem::Init;
  void Init(Shared<const MapItemInfo> data, Vec3 pos, float scale) override;
  void LoadData(Shared<const MapItemInfo> data) override;
  void ClearAttach() override;

  Ref<SceneNode> Eff;
};
