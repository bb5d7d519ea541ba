#include "monsters/Rope.h"

void Rope::Play(bool) { NotBuilt(); }
