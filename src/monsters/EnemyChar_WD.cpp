#include "monsters/EnemyChar_WD.h"

void EnemyChar_WD::UpdateDayNight() { NotBuilt(); }

void EnemyChar_WD::PlayDayNight() { NotBuilt(); }
