#include "monsters/Event_M1004.h"

void Event_M1004::Create() { NotBuilt(); }
