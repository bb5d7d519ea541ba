#include "monsters/Monster_PC_Osprey.h"

Ref<Monster_PC_Osprey> Monster_PC_Osprey::Create() {
  NotBuilt();
  return {};
}

Ref<Monster_PC_Osprey> Monster_PC_Osprey::CreateEMP() {
  NotBuilt();
  return {};
}

void Monster_PC_Osprey::PlayLanding(bool, bool) { NotBuilt(); }
