#include "monsters/Monster_PC_EB.h"

void Monster_PC_EB::SetBigFoot(Ref<Monster_PC_BigFoot>) { NotBuilt(); }
