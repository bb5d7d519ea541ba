#pragma once

#include "engine/Core.h"

class TeamChar;

// What the battle controls tell the player, and order the squad to do.
namespace GameUtil {

// True, with a notice, when the character is stunned.
bool ConfirmSturn(Ref<TeamChar> t);

// Whole seconds, or tenths below one.
std::string GetCooltimeText(float time);
// Tells the player how long a button must still cool down.
void NoticeCoolTime(float time);

// The whole squad and its walker stand and fire the way that the leader aims.
void PlayMassedFire(float duration);

}  // namespace GameUtil
