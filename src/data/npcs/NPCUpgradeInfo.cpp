/*
 * Binds the upgrade steps of NPCs, finds the one that leaves a given grade, and reads its
 * materials and its story condition.
 */
#include "data/npcs/NPCUpgradeInfo.h"

#include "foundation/tables/DefineTable.h"
#include "player/USER.h"

DEFINE_TABLE(int, NPCUpgradeInfo) {
  COLUMNS(Index);
  COLUMNS(NPCID).Row("NPCInfo").Required();
  COLUMNS(Name).TextKey();
  COLUMNS(Grade);
  COLUMNS(UpgradeDECS).TextKey();
  COLUMNS(EndStoryStepID, StoryFailMSG);
  COLUMNS(Material1ID, Material1Count, Material2ID, Material2Count, Material3ID, Material3Count, Material4ID,
          Material4Count, Material5ID, Material5Count)
      .Row("ItemInfo");
  COLUMNS(SaveStoryStepID, SaveStoryStepState);
}

NPC_UPGRADE_INFO::Row NPC_UPGRADE_INFO::Get(std::string_view npcID, int grade) {
  // The grade is the current one, not the one aimed at: going from 2 to 3 reads the row with Grade
  // 2. The result is empty when no such step exists.
  return First([&](const NPCUpgradeInfo& row) { return !npcID.empty() && row.NPCID == npcID && row.Grade == grade; });
}

ItemCounts NPC_UPGRADE_INFO::GetMaterials(const Row& data) {
  return CountItems({{data->Material1ID, data->Material1Count},
                     {data->Material2ID, data->Material2Count},
                     {data->Material3ID, data->Material3Count},
                     {data->Material4ID, data->Material4Count},
                     {data->Material5ID, data->Material5Count}});
}

bool NPC_UPGRADE_INFO::ConfirmStory(const Row& data) {
  // A step that names no story condition is open from the start, and the player's story is not
  // asked.
  return data->EndStoryStepID.empty() || USER::ConfirmStoryStep(data->EndStoryStepID, eStoryStepState::End);
}
