#include "monsters/Droppod.h"

Ref<Droppod> Droppod::Create(Vec3) {
  NotBuilt();
  return {};
}

Routine Droppod::_Drop() {
  NotBuilt();
  co_return;
}

Routine Droppod::_Open() {
  NotBuilt();
  co_return;
}
