#include "monsters/Parachute.h"

Ref<Parachute> Parachute::Create(Ref<BaseChar>) {
  NotBuilt();
  return {};
}

void Parachute::End() { NotBuilt(); }
