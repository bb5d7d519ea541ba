#include "world/Door.h"

void Door::Set(const MapDoorData&, Shared<UserDoor>, Shared<const MapInsideInfo>) { NotBuilt(); }

void Door::SetOpen(bool) { NotBuilt(); }

void Door::Open() { NotBuilt(); }

void Door::Remove() { BaseObject::Remove(); }
