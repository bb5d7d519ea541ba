/*
 * Hangs a pooled canopy over a falling character. Create takes one from the pool and Set binds it
 * to the owner, after which EachFrame copies the owner's position until End folds it or the owner
 * is gone. Both ways out hand the node back to the pool.
 */
#include "monsters/Parachute.h"

#include "combat/AnimObject.h"
#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/SortingGroup.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/ObjectPool.h"
#include "presentation/sound/SoundManager.h"

REGISTER_COMPONENT(Parachute);

void Parachute::Describe(Schema<Parachute>& schema) {
  schema.Inherit<Component>();
  FIELDS(Anim, SG);
}

Ref<Parachute> Parachute::Create(Ref<BaseChar> owner) {
  if (!owner) return {};
  const Ref<Parachute> canopy = ObjectPool::Spawn<Parachute>(owner->GetNode().Position(), ObjectManager::Node(), true);
  if (canopy) canopy->Set(owner);
  return canopy;
}

// The owner must not be null; Create checks that before it calls this. As canopies are reused,
// everything that depends on the owner is set again here.
void Parachute::Set(Ref<BaseChar> owner) {
  Trans = NodeRef();
  Owner = owner;
  // One below the owner's order, so an owner at 50 puts the canopy at 49, behind it.
  if (SG) SG->SortingOrder = owner->SortingOrder() - 1;
  Trans->SetPosition(owner->GetNode().Position());
  Trans->SetLocalScale(Vec3(owner->Scale()));
  AnimObject::PlayForce(Anim, "idle", 0, true, 0);
  SoundManager::PlaySound("PARACHUTE_SOUND", NodeRef(), 1);
}

// A canopy whose owner has left the field goes with it.
void Parachute::EachFrame() {
  if (!Owner || !Owner->IsValid()) return ObjectPool::Despawn(NodeRef());
  GetNode().SetPosition(Owner->GetNode().Position());
}

void Parachute::End() { StartRoutine(_End()); }

Routine Parachute::_End() {
  AnimObject::PlayForce(Anim, "end", 0, false, 0);
  const Shared<const RigClip> clip = Extension::GetAnim(Anim, "end");
  // The node must stay out of the pool until the fold has been seen. Without an "end" clip the
  // wait is zero.
  co_await Seconds{clip ? clip->Duration : 0};
  ObjectPool::Despawn(NodeRef());
}
