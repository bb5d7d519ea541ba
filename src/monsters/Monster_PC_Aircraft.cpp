#include "monsters/Monster_PC_Aircraft.h"

void Monster_PC_Aircraft::Move(Vec3, float) { NotBuilt(); }
