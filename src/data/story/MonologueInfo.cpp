/*
 * Maps the monologue table and collects a row's lines as finished text.
 */
#include "data/story/MonologueInfo.h"

#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MonologueInfo) {
  COLUMNS(MonologueID);
  COLUMNS(StoryStepID, StoryStepState, IsLimit);
  COLUMNS(IsAddMission, MissionID).Row("MissionInfo");
  COLUMNS(StringID1, StringID2, StringID3).TextKey();
}

std::vector<std::string> MONOLOGUE_INFO::GetStrings(const Row& data) {
  std::vector<std::string> lines;
  for (const std::string* key : {&data->StringID1, &data->StringID2, &data->StringID3}) {
    // Unused cells are skipped, so keys in StringID1 and StringID3 alone give two lines with no
    // gap between them.
    if (!key->empty()) lines.push_back(STRING::Get(*key));
  }
  return lines;
}
