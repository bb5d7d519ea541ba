#pragma once

#include "combat/fire/FireParams.h"

namespace GameUtil {

// Summons the monster that the fire row names, or else sends off its projectile.
void Fire(const FireParams& p);

eAnimClipType GetReloadFail(eAnimClipType reloadClip);
// The weapon row that a reload fumbled with that clip fires; none for a clip that is no reload.
std::string GetReloadFailWeapon(eAnimClipType reloadClip);
// The size of the muzzle flash for a kind of gun.
float GetMuzzleScale(eItemSubType subType);

}  // namespace GameUtil
