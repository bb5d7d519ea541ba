#pragma once

#include "engine/Core.h"

class TeamChar;
class UserChar;
struct FormationInfo;

// What fighting earns the squad, and who is in it.
namespace GameUtil {

// For every character, met or not; those outside the squad get a smaller share.
void AddExp(int exp);
// For each squad character's mastery of the weapon in hand.
void AddMasteryExp(int exp);
// Combat points charge every formation move; playing one spends its own.
void AddCP(float points);
void UseCP(Shared<const FormationInfo> formation);

// The character joins the roster, not the squad.
Shared<UserChar> UnlockChar(const std::string& charID);
// The character leaves the squad and stands in the camp.
void SendBaseCamp(Shared<UserChar> userChar);
void SendBaseCamp(Ref<TeamChar> t);

}  // namespace GameUtil
