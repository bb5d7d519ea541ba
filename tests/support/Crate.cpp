/*
 * Builds the crate from two nodes: the outer one stands at the given place, and a child at its
 * centre holds the trigger and the returned InteractionObj, which gets its Col before Init.
 */
#include "support/Crate.h"

#include "engine/physics/TriggerShape.h"
#include "foundation/BaseObject.h"
#include "world/InteractionObj.h"

Ref<InteractionObj> PlaceCrate(Vec2 at) {
  const Ref<SceneNode> node = SceneNode::Create("Crate");
  node->SetPosition(ToVec3(at));
  const Ref<BaseObject> crate = node->Add<BaseObject>();
  const Ref<SceneNode> child = SceneNode::Create("Use");
  child->SetParent(node);
  child->SetLocalPosition({});
  child->Add<SphereTrigger>();
  const Ref<InteractionObj> use = child->Add<InteractionObj>();
  use->Col = child->Get<SphereTrigger>();
  use->Init(crate, eInteractionType::Gathering, 1.5f);
  return use;
}
