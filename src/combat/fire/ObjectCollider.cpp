/*
 * Puts a pooled box trigger on a scene object and passes the projectiles that touch it, if they
 * can be stopped, to their own Hit, which ends the flight.
 */
#include "combat/fire/ObjectCollider.h"

#include "combat/fire/Projectile.h"
#include "engine/physics/TriggerShape.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(ObjectCollider);

Ref<ObjectCollider> ObjectCollider::Create(Ref<SceneNode> parent, Vec2 pos, Vec2 size) {
  const auto box = ObjectPool::SpawnInstantiate<ObjectCollider>(ToVec3(pos), parent, false);
  if (!box) return {};
  Util::GetComponent(box, box->Col)->SetSize(ToVec3(size, 1));
  // Read once, at creation: a parent that moves later keeps the old order here.
  box->SortingOrder = GameUtil::CalSortingOrder(parent->Position());
  return box;
}

void ObjectCollider::Remove() { GetNode().Destroy(); }

void ObjectCollider::WhenTouched(Ref<TriggerShape> other) {
  const Ref<Projectile> p = Projectile::Of(other);
  if (p && !p->IsMelee() && p->ProjectileType() != eProjectileType::Sky) p->Hit(Ref<ObjectCollider>(this));
}
