/*
 * Draws a circle of 100 segments and moves its node to the followed one after each frame. The
 * setters do nothing when the node has no Circle.
 */
#include "combat/markers/TargetRange.h"

#include "combat/ObjectManager.h"
#include "combat/markers/Outlines.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(TargetRange);

Ref<TargetRange> TargetRange::Create() {
  const Ref<TargetRange> range = ObjectPool::Spawn<TargetRange>(ObjectManager::Node());
  if (range) range->MyCircle = range->GetNode().Get<Circle>();
  return range;
}

void TargetRange::Set(float radius, Vec3 center) {
  if (MyCircle) MyCircle->Set(radius, center, 100);
}

void TargetRange::SetColor(Rgba c) {
  if (MyCircle) MyCircle->SetColor(c);
}

void TargetRange::SetWidth(float width) {
  if (MyCircle) MyCircle->SetWidth(width);
}

void TargetRange::Remove() {
  // From here on AfterFrame leaves the position alone.
  Follow = nullptr;
  SimpleObj::Remove();
}

void TargetRange::AfterFrame() {
  // Without a followed node the circle stays where it last was.
  if (Follow) GetNode().SetPosition(Follow->Position());
}
