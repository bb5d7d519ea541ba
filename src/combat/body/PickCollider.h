#pragma once

#include "engine/Core.h"

// The trigger tagged "pick" that follows the leader. Dropped boxes, world triggers and things to use react to it.
class PickCollider : public Component {
 public:
  static Ref<PickCollider> Create();
  void Set(Ref<SceneNode> owner) { Owner = owner; }

  void EachPhysicsStep() override;

  Ref<SceneNode> Owner;
};
