/*
 * Binds each radio message to its dialogue and looks that dialogue up by message id, giving an
 * empty string for an unknown id.
 */
#include "data/story/RadioInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, RadioInfo) {
  COLUMNS(RadioID);
  COLUMNS(DialogueID).Row("DialogueInfo").Required();
}

std::string RADIO_INFO::GetDialogueID(std::string_view id) {
  const Row row = Get(id);
  return row ? row->DialogueID : std::string();
}
