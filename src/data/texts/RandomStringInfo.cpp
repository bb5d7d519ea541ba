/*
 * Picks a random line from the rows that share a group name and returns it in the player's
 * language.
 */
#include "data/texts/RandomStringInfo.h"

#include "data/texts/TextData.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, RandomStringInfo) {
  COLUMNS(Index, RandomStringID).Required();
  COLUMNS(StringID).TextKey().Required();
}

// Hides the accessor's own lookup by row key. An empty group is answered first, as there is
// nothing to pick from.
std::string RANDOM_STRING_INFO::Get(std::string_view randomStringID) {
  const Rows lines = Where(&RandomStringInfo::RandomStringID, randomStringID);
  return lines.empty() ? std::string() : STRING::ToStringData(Util::Rand(lines)->StringID);
}
