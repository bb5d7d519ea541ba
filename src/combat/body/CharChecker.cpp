/*
 * Spawns a checker under its character's node and switches it off before destroying it, since the
 * destruction waits for the end of the frame.
 */
#include "combat/body/CharChecker.h"

#include "combat/BaseChar.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(CharChecker);

Ref<CharChecker> CharChecker::Create(Ref<BaseChar> owner) {
  const Ref<CharChecker> checker = ObjectPool::SpawnInstantiate<CharChecker>(owner->NodeRef());
  if (checker) checker->Owner = owner;
  return checker;
}

void CharChecker::Remove() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}
