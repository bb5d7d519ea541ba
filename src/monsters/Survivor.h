#pragma once

#include "monsters/EnemyChar.h"

// An unarmed person to rescue.
class Survivor : public EnemyChar {};
