#pragma once

#include "foundation/SimpleObj.h"
#include "world/MapData.h"

class BoxTrigger;

// An unseen box that moves the story along when the leader walks into it: a remark, a radio call, a mission count.
class TriggerObj : public SimplePoolObj {
 public:
  static void Describe(Schema<TriggerObj>& schema);

  void Set(const MapTriggerData& rawData);
  void UpdateArea();
  // The leader's pickup trigger.
  static constexpr std::array<std::string_view, 1> ContactTags = {"pick"};
  void WhenTouched(Ref<TriggerShape> other) override;

  Ref<BoxTrigger> Col;
  MapTriggerData Data;
};
