/*
 * Looks the row up by `CharID` at each call and keeps none.
 */
#include "data/chars/CharData.h"

#include "data/chars/CharInfo.h"

Shared<const CharInfo> CharData::Data() const { return CHAR_INFO::Get(CharID); }
