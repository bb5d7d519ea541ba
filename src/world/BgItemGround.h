#pragma once

#include "world/BgItem.h"

class BaseChar;
struct MapItemSubInfo;

// Scenery drawn flat on the ground: marks, puddles, spills. One with a MapItemSubInfo row is a hazard: with Damage it
// hurts whoever stands in it every Tick seconds, with a SlowRate it drags at their feet. Its row decides, so every
// ground item can come from the one template.
class BgItemGround : public BgItem {
 public:
  struct EnterData {
    Ref<BaseChar> Char;
    float DotTime = 0;  // game time of its next hurt
  };

  static void Describe(Schema<BgItemGround>& schema);
  // The template named after the item's kind of hazard: "BgItemGroundDot", "BgItemGroundSlow" or "BgItemGround". All
  // three behave by the row; the names only tell them apart.
  static std::string_view TemplateName(std::string_view itemID);

  void LoadData(Shared<const MapItemInfo> data) override;
  // Nobody stays slowed by a ground that is gone.
  void Remove() override;
  // The squad's feet.
  static constexpr std::array<std::string_view, 1> ContactTags = {"main"};
  void WhenTouched(Ref<TriggerShape> other) override;
  void WhenParted(Ref<TriggerShape> other) override;
  void EachFrame() override;

  bool IsDamage() const;
  bool IsSlow() const;

  Shared<const MapItemSubInfo> SubData;
  std::vector<EnterData> EnterDatas;  // those that it hurts
  std::vector<Ref<BaseChar>> Inside;  // those that it has slowed
};

// A ground that hurts.
class BgItemGroundDot : public BgItemGround {
 public:
  static void Describe(Schema<BgItemGroundDot>& schema);
};

// A ground that slows.
class BgItemGroundSlow : public BgItemGround {
 public:
  static void Describe(Schema<BgItemGroundSlow>& schema);
};
