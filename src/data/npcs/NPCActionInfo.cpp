/*
 * Chooses an NPC's action by testing its rows in order against the player's story steps.
 */
#include "data/npcs/NPCActionInfo.h"

#include "foundation/tables/DefineTable.h"
#include "player/USER.h"

DEFINE_TABLE(int, NPCActionInfo) {
  COLUMNS(Index);
  COLUMNS(NPCID).Row("NPCInfo").Required();
  COLUMNS(StoryStepID).Required();
  COLUMNS(StoryStepState, ClassCase, IsFunction, Function);
  COLUMNS(MonologueID).Row("MonologueInfo");
  COLUMNS(DialogueID).Row("DialogueInfo");
  COLUMNS(SaveStoryStepID, SaveStoryStepState);
}

NPC_ACTION_INFO::Row NPC_ACTION_INFO::Get(std::string_view npcID) {
  const Rows actions = Where(&NPCActionInfo::NPCID, npcID);
  for (const Row& action : actions) {
    if (USER::GetStoryStepState(action->StoryStepID) == action->StoryStepState) return action;
  }
  // A second pass, so that a fallback listed early does not beat a later row whose step and state
  // match.
  for (const Row& action : actions) {
    if (action->StoryStepID == "All") return action;
  }
  // Neither pass found a row, so callers must test the result.
  return {};
}
