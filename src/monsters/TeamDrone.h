#pragma once

#include "monsters/EnemyChar.h"

struct DroneStatInfo;

// A machine that goes with the squad.
class TeamDrone : public EnemyChar {
 public:
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, Shared<const DroneStatInfo> stat, int upgrade, Vec3 pos);
  bool GetUseWeapon() const;
  // A show of its own, as at the start of a radar scan; the plain drone has none.
  virtual void PlayAction(bool /*loop*/) {}
};
