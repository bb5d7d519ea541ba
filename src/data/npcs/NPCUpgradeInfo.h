#pragma once

#include "data/TableAccessor.h"
#include "data/items/ItemCounts.h"

// What it takes to raise an NPC by one grade. The step from grade 0 is its repair.
struct NPCUpgradeInfo {
  int Index = 0;
  std::string NPCID;
  std::string Name;            // text key
  int Grade = 0;               // before the upgrade
  std::string UpgradeDECS;     // text key
  std::string EndStoryStepID;  // must have ended first
  std::string StoryFailMSG;
  std::string Material1ID, Material2ID, Material3ID, Material4ID, Material5ID;
  int Material1Count = 0, Material2Count = 0, Material3Count = 0, Material4Count = 0, Material5Count = 0;
  // Saved when the upgrade succeeds.
  std::string SaveStoryStepID;
  eStoryStepState SaveStoryStepState{};
};

using NPCUpgradeInfoTable = DataParser<int, NPCUpgradeInfo>;

struct NPC_UPGRADE_INFO : TableAccessor<NPCUpgradeInfoTable> {
  static Row Get(std::string_view npcID, int grade);
  static ItemCounts GetMaterials(const Row& data);
  // Whether the story has come far enough.
  static bool ConfirmStory(const Row& data);
};
