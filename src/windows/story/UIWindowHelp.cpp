/*
 * Passes a help page request to NotBuilt, whatever its ID.
 */
#include "windows/story/UIWindowHelp.h"

void UIWindowHelp::Show(const std::string&) { NotBuilt(); }
