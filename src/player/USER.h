#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

class UserChar;
class UserData;
class UserInventory;
class UserNPC;
class UserOption;
class UserShop;

// The way to the current player's state.
struct USER {
  static Shared<UserData> Data();
  static Shared<UserOption> Option();
  static Shared<UserInventory> Inventory();
  static Shared<UserShop> Shop();

  // The highest level among the saved characters; at least 1.
  static int GetMaxCharLv();
  // The squad without its leader, by team slot.
  static std::vector<Shared<UserChar>> GetMembers();
  // With `create`, a missing record is made at the NPC's start grade.
  static Shared<UserNPC> GetNPC(const std::string& npcID, bool create);
  static int GetNPCGrade(const std::string& npcID);

  // The mission's count over its target; 0 without a row.
  static float GetMissionRatio(const std::string& missionID);
  static eStoryStepState GetStoryStepState(const std::string& stepID);
  // The step "All" always confirms.
  static bool ConfirmStoryStep(const std::string& stepID, eStoryStepState state);
};
