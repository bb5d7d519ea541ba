#pragma once

#include "data/TableAccessor.h"

// A radio message that the squad can receive, once; answering it opens a dialogue.
struct RadioInfo {
  std::string RadioID;
  std::string DialogueID;
};

using RadioInfoTable = DataParser<std::string, RadioInfo>;

struct RADIO_INFO : TableAccessor<RadioInfoTable> {
  static std::string GetDialogueID(std::string_view id);
};
