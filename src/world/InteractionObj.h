#pragma once

#include "engine/core/Enum.h"
#include "foundation/BaseObject.h"

class InteractionDialog;
class SphereTrigger;

NAMED_ENUM(eInteractionType, None, Gathering, NPC);

// Makes its owner something the leader can use: a sphere that notices the leader's pickup trigger, and a marker over
// the owner that lights up while it is the nearest. It sits on a child of the owner's node, and is inert until Init.
class InteractionObj : public Component {
 public:
  static void Describe(Schema<InteractionObj>& schema);

  void Init(Ref<BaseObject> owner, eInteractionType type, float radius);
  // Inert again, and no longer a candidate, until the next Init.
  void Remove();
  void SetMission(bool isMission);
  void ShowDialog(bool show);
  // The marker's lit look while it is the nearest.
  virtual void OnInteraction(bool active);

  bool IsValid() const { return Type != eInteractionType::None; }
  bool IsMission() const;

  // The leader's pickup trigger.
  static constexpr std::array<std::string_view, 1> ContactTags = {"pick"};
  void WhenTouched(Ref<TriggerShape> other) override;
  void WhenParted(Ref<TriggerShape> other) override;
  void WhenDestroyed() override;

  Ref<SphereTrigger> Col;
  LifeRef<InteractionDialog> MyDialog;
  Ref<BaseObject> Owner;
  eInteractionType Type = eInteractionType::None;
  bool IsFishing = false;
};
