#pragma once

#include "monsters/EnemyChar.h"

struct TacticalInfo;

// An aircraft that the squad has called in for a while.
class TeamTactical : public EnemyChar {
 public:
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, Shared<const TacticalInfo> tactical, int grade, Vec3 pos);
};
