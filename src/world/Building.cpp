#include "world/Building.h"

#include "world/MapData.h"

void Building::Init() { BaseObject::Init(); }

void Building::Load(Shared<const BuildingData>, const std::string&, Vec2) { NotBuilt(); }

void Building::SetSortingLayer(int) { NotBuilt(); }

void Building::SetSortingOrder(int) { NotBuilt(); }

void Building::Remove() { BaseObject::Remove(); }
