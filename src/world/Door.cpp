#include "world/Door.h"

void Door::Open() { NotBuilt(); }
