#pragma once

#include "data/TableAccessor.h"

// One objective of the story or of a world mission: what is counted, how often and where, and what follows.
struct MissionInfo {
  std::string MissionID;
  bool IsWMissionA = false;
  std::string WMissionAID;  // empty for a story mission
  std::string MissionName;  // text key
  float MsgDelay = 0;       // seconds before the start notice
  eMissionType MissionType{};
  std::string MissionValue;  // which event of that type counts: the id of a monster, an NPC, an item...
  int MIssionCount = 0;
  bool IsActiveLocation = false;  // marks the location on the minimap of the zone
  std::string MissionZoneID;
  float LocationX = 0, LocationY = 0;
  std::string FocusNPCID;  // NPCs marked while it is open, parted by "&"
  int RewardEXP = 0;
  std::string CompleteMonologueID;
  std::string CompleteRadioID;
  std::string NextMissionID;
  // Completes the mission if the step is already in that state at acceptance.
  std::string EndStoryStepID;
  eStoryStepState StoryStepState{};
};

using MissionInfoTable = DataParser<std::string, MissionInfo>;

struct MISSION_INFO : TableAccessor<MissionInfoTable> {
  using TableAccessor::Valid;
  // Whether any mission counts this event. Here an empty text does match an empty cell.
  static bool Valid(eMissionType type, std::string_view value, std::string_view worldMissionID);
  // A location on either axis counts as none.
  static bool UseLocation(const Row& data) { return data->LocationX != 0 && data->LocationY != 0; }
  // Empty when the mission marks nobody.
  static std::vector<std::string> GetFocusNPCIDs(const Row& data);
};
