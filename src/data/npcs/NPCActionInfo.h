#pragma once

#include "data/TableAccessor.h"

// What touching an NPC does while a story step is in a given state: a facility's function or a dialogue.
struct NPCActionInfo {
  int Index = 0;
  std::string NPCID;
  std::string StoryStepID;  // "All" for the fallback
  eStoryStepState StoryStepState{};
  eClassCase ClassCase{};
  bool IsFunction = false;
  eFunction Function{};
  std::string MonologueID;  // follows the function
  std::string DialogueID;   // opens when there is no function
  // Saved after the action.
  std::string SaveStoryStepID;
  eStoryStepState SaveStoryStepState{};
};

using NPCActionInfoTable = DataParser<int, NPCActionInfo>;

struct NPC_ACTION_INFO : TableAccessor<NPCActionInfoTable> {
  using TableAccessor::Get;
  // The NPC's action now: its first row whose step is in the row's state, else its first "All" row. An "All" row in
  // the state None already passes the first test, and so hides the rows after it.
  static Row Get(std::string_view npcID);
};
