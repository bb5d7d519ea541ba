/*
 * Binds the bonus rows of facilities and reads the options of one as a sum, a list or text. Init
 * gathers the NPC ids into KnownIDs, which IDList hands out by reference, so Init has to run
 * before IDList is of use.
 */
#include "data/npcs/StatObjectInfo.h"

#include "data/NumberedColumns.h"
#include "data/skills/AbilityInfo.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, StatObjectInfo) {
  COLUMNS(Index);
  COLUMNS(NPCID).Row("NPCInfo").Required();
  COLUMNS(Grade, Option1Type, Option1Value, Option2Type, Option2Value, Option3Type, Option3Value, Option4Type,
          Option4Value);
}

namespace {

PerRun<std::vector<std::string>> KnownIDs;

}  // namespace

void STAT_OBJECT_INFO::Init() {
  std::vector<std::string>& ids = *KnownIDs;
  // A filled list marks the work as done, so repeated calls add nothing.
  if (!ids.empty()) return;
  for (const Row& row : All()) {
    // An NPC has a row for each grade, so one with three grades is still listed once, at its first
    // place.
    if (std::find(ids.begin(), ids.end(), row->NPCID) == ids.end()) ids.push_back(row->NPCID);
  }
}

const std::vector<std::string>& STAT_OBJECT_INFO::IDList() { return *KnownIDs; }

STAT_OBJECT_INFO::Row STAT_OBJECT_INFO::Get(std::string_view npcID, int grade) {
  return First([&](const StatObjectInfo& row) { return !npcID.empty() && row.NPCID == npcID && row.Grade == grade; });
}

float STAT_OBJECT_INFO::GetValue(const Row& data, eOptionType optionType) {
  // A missing row counts as no bonus, so callers need not test it first.
  return data ? FourOptionsOf(*data).Sum(optionType) : 0;
}

std::vector<OptionData> STAT_OBJECT_INFO::GetOptions(const Row& data) {
  return data ? FourOptionsOf(*data).List() : std::vector<OptionData>();
}

std::string STAT_OBJECT_INFO::GetOptionString(const Row& data) {
  std::string text;
  // Without a row the list is empty, and so is the text.
  for (const OptionData& option : GetOptions(data))
    text += ABILITY_INFO::ToString(option.OptionType, option.Value) + '\n';
  return text;
}
