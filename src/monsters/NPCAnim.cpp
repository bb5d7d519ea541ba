#include "monsters/NPCAnim.h"

void NPCAnim::Set(Shared<const NPCInfo>, int, bool) { NotBuilt(); }
