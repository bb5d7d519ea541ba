/*
 * Moves small scene objects and removes them at once or after a wait; the pooled kind overrides
 * Remove, so both ways end in a despawn.
 */
#include "foundation/SimpleObj.h"

#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(SimpleObj);
REGISTER_COMPONENT(SimplePoolObj);

Routine SimpleObj::_DelayRemove(float delay) {
  IsDelayRemove = true;
  co_await Seconds{delay};
  // Cleared before Remove, because a pooled copy may be handed out again and must not still look
  // as if it were waiting.
  IsDelayRemove = false;
  Remove();
}

void SimpleObj::Translate(Vec3 translation, Axes axes) {
  SceneNode& node = GetNode();
  // Own axes turn the translation by the node's rotation first; ToVec3 then sets the depth to 0,
  // whatever the input held.
  node.SetPosition(ToVec3(node.Position() + (axes == Axes::Own ? node.Rotation() * translation : translation)));
}

void SimpleObj::SetSorting(int layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void SimplePoolObj::Remove() { ObjectPool::Despawn(this); }
