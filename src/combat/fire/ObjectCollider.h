#pragma once

#include "combat/fire/ShotTags.h"
#include "engine/Core.h"

class BoxTrigger;

// The part of a building, a tree or a crate that stops projectiles. Swings and shells from the sky pass it.
class ObjectCollider : public Component {
 public:
  // `pos` is local to `parent`. Empty when there is no pool.
  static Ref<ObjectCollider> Create(Ref<SceneNode> parent, Vec2 pos, Vec2 size);
  void Remove();

  static constexpr auto ContactTags = kShotTags;
  void WhenTouched(Ref<TriggerShape> other) override;

  Ref<BoxTrigger> Col;
  int SortingOrder = 0;  // Of the object that it belongs to.
};
