#include "monsters/Monster_PC_UH60.h"

#include "monsters/Rope.h"

Ref<Monster_PC_UH60> Monster_PC_UH60::Create() {
  NotBuilt();
  return {};
}

void Monster_PC_UH60::PlayOpen(bool, bool) { NotBuilt(); }

void Monster_PC_UH60::PlayRope(bool) { NotBuilt(); }

Ref<Rope> Monster_PC_UH60::MakeRope() {
  NotBuilt();
  return {};
}
