/*
 * Resets a pooled object for reuse and records its removal and active state around the calls to
 * the pool and node.
 */
#include "foundation/BaseObject.h"

REGISTER_COMPONENT(BaseObject);

Box3 BaseObject::Bounds() const { return {GetNode().Position() + ToVec3(Rect.Center()), ToVec3(Rect.Size())}; }

void BaseObject::OnAwake() {
  SimplePoolObj::OnAwake();
  Init();
}

void BaseObject::Init() {
  Removed = Removing = false;
  GetNode().SetLocalRotation({});
  IsActive = GetNode().IsActiveSelf();
}

void BaseObject::Remove() {
  // Set first, so IsValid is already false while the pool takes the object back.
  Removed = true;
  SimplePoolObj::Remove();
}

void BaseObject::DelayRemove(float delay) {
  Removing = true;
  SimplePoolObj::DelayRemove(delay);
}

bool BaseObject::SetActive(bool active) {
  const bool changes = active != IsActive;
  if (changes) GetNode().SetActive(active);
  IsActive = active;
  return changes;
}
