#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

class UserMission;
enum class eEventType;
enum class eTutorialType;

// What happens only once (story events, tutorial steps, help pages), and a few small rules.
namespace GameUtil {

// Plays the event's dialogue if it is due and has never been played. `done` runs after it, or else at once.
void PlayEvent(eEventType type, Callback<> done = {});
void CheckTutorial(eTutorialType type);
void CheckHelp(const std::string& helpID);

// Empty outside a world mission.
std::string GetWorldMissionID();
// The missions in progress that belong to the current world mission, or to none.
std::vector<Shared<UserMission>> GetProgressMissions();
std::vector<Shared<UserMission>> GetProgressMissions(eMissionType type, const std::string& missionValue);
bool HasProgressMission(eMissionType type);

// A key for a saved world object. It is the time, so it repeats within a millisecond.
int64_t CreateKey(int offset = 0);

// 1234 is "1.2K".
std::string ConvertSymbolNumber(int64_t number);
// A number's text with the decimal mark and the percent sign of the player's language.
std::string ConvertCulture(std::string val);
bool UseBlood(eMonsterSubType subType);
// A fault in the design data, for the developers' log; the player is shown nothing.
void ErrorNotice(const std::string& message);

}  // namespace GameUtil
