#include "monsters/TeamDrone.h"

void TeamDrone::SetByData(Shared<const MonsterInfo>, Shared<const DroneStatInfo>, int, Vec3) { NotBuilt(); }

bool TeamDrone::GetUseWeapon() const {
  NotBuilt();
  return false;
}
