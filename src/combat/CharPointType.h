#pragma once

#include "engine/Core.h"

// The named points of a character's body. Gun 1 carries two-handed weapons, gun 2 one-handed and gun 3 under-hand ones.
NAMED_ENUM(eCharPointType, Root, Gun1, Gun2, Gun3, Shoot1, Shoot2, Shoot3, Shell1, Shell2, Shell3, Mag_2H, Grip_2H,
           Stock_2H, Laser_2H, Light_2H, Sight_2H, Muzzle_2H, Mag_1H, Grip_1H, Stock_1H, Laser_1H, Light_1H, Sight_1H,
           Muzzle_1H, Mag_UH, Laser_UH, Light_UH, Shield, Float);
