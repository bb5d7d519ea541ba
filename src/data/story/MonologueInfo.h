#pragma once

#include "data/TableAccessor.h"

// A remark of up to three lines that a character makes to itself.
struct MonologueInfo {
  std::string MonologueID;
  // Shown only while the step is in that state; "All" for always.
  std::string StoryStepID;
  eStoryStepState StoryStepState{};
  bool IsLimit = false;  // shown once in a saved game
  bool IsAddMission = false;
  std::string MissionID;
  std::string StringID1, StringID2, StringID3;  // text keys
};

using MonologueInfoTable = DataParser<std::string, MonologueInfo>;

struct MONOLOGUE_INFO : TableAccessor<MonologueInfoTable> {
  // The lines in use, in the player's language.
  static std::vector<std::string> GetStrings(const Row& data);
};
