#pragma once

#include "combat/AnimObject.h"

// The pod in which the night hunter lands near the leader: it falls, lands, opens and fades away.
class Droppod : public AnimObject {
 public:
  // Empty when the pool has none.
  static Ref<Droppod> Create(Vec3 pos);
  Routine _Drop();
  Routine _Open();
};
