#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

// One choice of a dialogue's menu.
struct DialogueSelectData {
  // Nothing for the type None.
  static std::optional<DialogueSelectData> Create(eSelectType type, std::string title, eFunction function,
                                                  std::string dialogueID);

  eSelectType Type{};
  std::string Title;       // text key
  eFunction Function{};    // run by a Function choice
  std::string DialogueID;  // shown by a Dialogue choice
};

// One speech of a conversation: who says it, how the talk goes on, and what showing it does to the story. Its rewards
// are granted at every showing.
struct DialogueInfo {
  std::string DialogueID;
  std::string CharName;  // text key; empty for the name of whoever is spoken to
  std::string CharImg;
  std::string CharID;  // whose portrait is shown; "All" for the group picture
  eRadio Radio{};
  std::string Lines;           // text key; each line of the text is a page
  bool IsAuto = false;         // goes on to NextDialogueID instead of showing the choices
  std::string NextDialogueID;  // "End" closes
  bool IsAddMission = false;
  std::string MissionID;
  bool IsMissionUpdate = false;
  eMissionType MissionType{};

  // Twelve choices; see DialogueSelectData.
  eSelectType Select1Type{}, Select2Type{}, Select3Type{}, Select4Type{}, Select5Type{}, Select6Type{}, Select7Type{},
      Select8Type{}, Select9Type{}, Select10Type{}, Select11Type{}, Select12Type{};
  std::string Select1Title, Select1DialogueID, Select2Title, Select2DialogueID, Select3Title, Select3DialogueID,
      Select4Title, Select4DialogueID, Select5Title, Select5DialogueID, Select6Title, Select6DialogueID, Select7Title,
      Select7DialogueID, Select8Title, Select8DialogueID, Select9Title, Select9DialogueID, Select10Title,
      Select10DialogueID, Select11Title, Select11DialogueID, Select12Title, Select12DialogueID;
  eFunction Select1Function{}, Select2Function{}, Select3Function{}, Select4Function{}, Select5Function{},
      Select6Function{}, Select7Function{}, Select8Function{}, Select9Function{}, Select10Function{},
      Select11Function{}, Select12Function{};

  bool IsRescue = false;  // counts a rescued survivor
  int RewardExp = 0;
  std::string RewardItem1ID;
  int RewardItem1Count = 0;
  std::string RewardRItem1ID;  // a random group, drawn once
};

using DialogueInfoTable = DataParser<std::string, DialogueInfo>;

struct DIALOGUE_INFO : TableAccessor<DialogueInfoTable> {
  // The choices in use, in order.
  static std::vector<DialogueSelectData> GetSelectDatas(const Row& data);
  // The fixed reward, then a draw from the random group.
  static std::vector<RewardItemData> GetRewardItems(const Row& data);
};
