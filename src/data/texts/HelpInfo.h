#pragma once

#include "data/TableAccessor.h"

// A page of the help window, which lists them in file order.
struct HelpInfo {
  std::string HelpID;
  std::string HelpName;  // text key
  std::string HelpIcon;  // sprite in the list
  std::string HelpImg;   // sprite on the page
  std::string HelpDECS;  // text key
};

using HelpInfoTable = DataParser<std::string, HelpInfo>;

struct HELP_INFO : TableAccessor<HelpInfoTable> {};
