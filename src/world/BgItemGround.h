#pragma once

#include "world/BgItem.h"

class BaseChar;
struct MapItemSubInfo;

// Scenery drawn flat on the ground: marks, puddles, spills. Those with a MapItemSubInfo row are hazards.
class BgItemGround : public BgItem {
 public:
  static void Describe(Schema<BgItemGround>& schema);
  // The template to copy for that item: a hazard row that hurts gives "BgItemGroundDot", one that slows
  // "BgItemGroundSlow", anything else "BgItemGround".
  static std::string_view TemplateName(std::string_view itemID);

  void LoadData(Shared<const MapItemInfo> data) override;
};

// A ground that hurts whoever stands in it, every Tick seconds.
class BgItemGroundDot : public BgItemGround {
 public:
  struct EnterData {
    Ref<BaseChar> Char;
    float DotTime = 0;  // game time of its next hurt
  };

  static void Describe(Schema<BgItemGroundDot>& schema);

  void LoadData(Shared<const MapItemInfo> data) override;
  void WhenTouched(Ref<TriggerShape> other) override;
  void WhenParted(Ref<TriggerShape> other) override;
  void EachFrame() override;

  std::vector<EnterData> EnterDatas;
  Shared<const MapItemSubInfo> SubData;
};

// A ground that slows whoever stands in it.
class BgItemGroundSlow : public BgItemGround {
 public:
  static void Describe(Schema<BgItemGroundSlow>& schema);

  void LoadData(Shared<const MapItemInfo> data) override;
  // Nobody stays slowed by a ground that is gone.
  void Remove() override;
  void WhenTouched(Ref<TriggerShape> other) override;
  void WhenParted(Ref<TriggerShape> other) override;

  Shared<const MapItemSubInfo> SubData;
  std::vector<Ref<BaseChar>> Inside;  // those that it has slowed
};
