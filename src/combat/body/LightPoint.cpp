/*
 * Spawns a light under the object manager and copies the bone's position, direction and scale to
 * it in AfterFrame.
 */
#include "combat/body/LightPoint.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(LightPoint);

Ref<LightPoint> LightPoint::Create(Ref<BaseChar> owner) {
  const Ref<SceneNode> bone = owner->GetLightPoint();
  const Ref<LightPoint> light = bone ? ObjectPool::Spawn<LightPoint>(ObjectManager::Node()) : nullptr;
  if (light) light->Owner = bone;
  return light;
}

void LightPoint::Remove() {
  Owner = nullptr;
  ObjectPool::Despawn(this);
}

void LightPoint::AfterFrame() {
  if (!Owner) return;
  const Vec3 scale = Owner->WorldScale();
  GetNode().SetPosition(Owner->Position());
  // From the bone's own axis: under a mirrored skeleton a turn goes the other way.
  GetNode().SetLocalAngle(Math::AngleOf(Vec2(Owner->WorldMatrix()[0]) * Math::Sign(scale.x)));
  // Size changes the y scale alone: a bone at scale (1, 1) with Size 4 gives (3, 4), and a
  // mirrored one gives (-3, 4).
  GetNode().SetLocalScale({scale.x * 3, scale.y * Size, 1});
}
