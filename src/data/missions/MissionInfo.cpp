/*
 * Loads the missions, and checks whether an event matters to any of them.
 */
#include "data/missions/MissionInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MissionInfo) {
  COLUMNS(MissionID);
  COLUMNS(IsWMissionA);
  COLUMNS(WMissionAID).Row("WorldMissionAInfo");
  COLUMNS(MissionName).TextKey().Required();
  COLUMNS(MsgDelay, MissionType, MissionValue);
  COLUMNS(MIssionCount).Positive();
  COLUMNS(IsActiveLocation);
  COLUMNS(MissionZoneID).Row("ZoneInfo");
  COLUMNS(LocationX, LocationY);
  COLUMNS(FocusNPCID).Row("NPCInfo").ListOf('&');
  COLUMNS(RewardEXP);
  COLUMNS(CompleteMonologueID).Row("MonologueInfo");
  COLUMNS(CompleteRadioID).Row("RadioInfo");
  // Refers back to this same table, which is how missions form a chain.
  COLUMNS(NextMissionID).Row("MissionInfo");
  COLUMNS(EndStoryStepID, StoryStepState);
}

bool MISSION_INFO::Valid(eMissionType type, std::string_view value, std::string_view worldMissionID) {
  return static_cast<bool>(First([&](const MissionInfo& row) {
    // All three must be equal in the same row; an empty worldMissionID therefore finds story
    // missions only.
    return row.MissionType == type && row.MissionValue == value && row.WMissionAID == worldMissionID;
  }));
}

std::vector<std::string> MISSION_INFO::GetFocusNPCIDs(const Row& data) {
  // Answered before the split, so that an empty cell cannot turn into a list with one empty id.
  if (data->FocusNPCID.empty()) return {};
  return Strings::Split(data->FocusNPCID, '&');
}
