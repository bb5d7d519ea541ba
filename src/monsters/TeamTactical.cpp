#include "monsters/TeamTactical.h"

void TeamTactical::SetByData(Shared<const MonsterInfo>, Shared<const TacticalInfo>, int, Vec3) { NotBuilt(); }
