#include "world/GatheringObject.h"

#include "player/map/UserSpawn.h"

Ref<GatheringObject> GatheringObject::Create(const std::string&, Vec3, Shared<UserSpawnGatheringObj>) {
  NotBuilt();
  return {};
}

void GatheringObject::SetSortingLayer(int) { NotBuilt(); }

void GatheringObject::SetSortingOrder(int) { NotBuilt(); }

bool GatheringObject::SetActive(bool active) { return BaseObject::SetActive(active); }

void GatheringObject::Remove() { BaseObject::Remove(); }
