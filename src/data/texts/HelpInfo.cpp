/*
 * Declares the columns of the help pages, whose name and description are required text keys.
 */
#include "data/texts/HelpInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, HelpInfo) {
  COLUMNS(HelpID);
  COLUMNS(HelpName).TextKey().Required();
  COLUMNS(HelpIcon, HelpImg).Sprite();
  COLUMNS(HelpDECS).TextKey().Required();
}
