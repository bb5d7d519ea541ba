/*
 * Spawns the glint as a child of the weapon's laser bone, so it moves with the weapon without any
 * work per frame.
 */
#include "combat/body/LaserPoint.h"

#include "combat/BaseChar.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(LaserPoint);

void LaserPoint::Describe(Schema<LaserPoint>& schema) { FIELDS(Sprite); }

Ref<LaserPoint> LaserPoint::Create(Ref<BaseChar> owner) {
  const Ref<SceneNode> bone = owner->GetLaserPoint();
  return bone ? ObjectPool::Spawn<LaserPoint>(bone) : nullptr;
}

void LaserPoint::SetColor(Rgba c) { Sprite->Color = c; }
