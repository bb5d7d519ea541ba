/*
 * Loads the ObjectPool on its own node on waking; that node must carry one.
 */
#include "world/Pool_World.h"

#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(Pool_World);

void Pool_World::OnAwake() { GetNode().Get<ObjectPool>()->Load(); }
