/*
 * Draws a straight line from a character's muzzle point along its current direction, cut short at
 * the first trigger it hits, until its time runs out. Create takes an object from the pool, Init
 * ties it to the character and places it once, and EachFrame then redraws it, or removes it when
 * the character is gone.
 */
#include "combat/PlayLine.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/render/LineView.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(PlayLine);

Ref<PlayLine> PlayLine::Create(Ref<BaseChar> c, float maxDistance, float duration, bool lookUpdate,
                               Layers::Mask layerMask) {
  const auto line = ObjectPool::Spawn<PlayLine>(ObjectManager::Inst()->NodeRef());
  if (!line) return {};
  line->Init(c, maxDistance, lookUpdate, layerMask);
  line->Play(duration);
  return line;
}

void PlayLine::Init(Ref<BaseChar> c, float maxDistance, bool lookUpdate, Layers::Mask layerMask) {
  if (!Line) Line = GetNode().Get<LineView>();
  Owner = c;
  Follow = c->GetPoint(eCharPointType::Shoot1, true);
  MaxDistance = maxDistance;
  LookUpdate = lookUpdate;
  CheckLayerMask = layerMask;
  // Dir has to be set before UpdatePosition, which casts along it. Without lookUpdate this first
  // direction is kept.
  Dir = c->GetCurDir();
  UpdatePosition();
}

void PlayLine::UpdatePosition() {
  if (!Follow || !Line) return;
  const Vec3 from = Follow->Position();
  const auto hit = TriggerWorld::Raycast(from, Dir, MaxDistance, CheckLayerMask);
  // A hit at distance 3 with a maximum of 10 ends the line at from + Dir * 3, no hit at from + Dir
  // * 10.
  Line->Points = {from, from + Dir * (hit ? hit->Distance : MaxDistance)};
}

void PlayLine::EachFrame() {
  if (!Owner) return Remove();
  if (LookUpdate) Dir = Owner->GetCurDir();
  UpdatePosition();
}
