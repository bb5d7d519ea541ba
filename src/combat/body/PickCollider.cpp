/*
 * Spawns a pooled trigger that copies its owner's position on each physics step, and stays put
 * without one.
 */
#include "combat/body/PickCollider.h"

#include "combat/ObjectManager.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(PickCollider);

Ref<PickCollider> PickCollider::Create() { return ObjectPool::Spawn<PickCollider>(ObjectManager::Node()); }

void PickCollider::EachPhysicsStep() {
  if (Owner) GetNode().SetPosition(ToVec3(Owner->Position()));
}
