/*
 * Joins a saved id and grade to their table rows. Data depends on the id alone, StatData on id and
 * grade, so a change of Grade must be followed by UpdateStat, as in Upgrade.
 */
#include "player/UserNPC.h"

#include "data/npcs/NPCInfo.h"
#include "data/npcs/StatObjectInfo.h"

void UserNPC::Describe(Schema<UserNPC>& schema) { FIELDS(ID, Grade, Val_Int_1); }

Shared<UserNPC> UserNPC::Create(const std::string& id) {
  const auto row = NPC_INFO::Get(id);
  if (!row) return {};
  const auto npc = MakeShared<UserNPC>();
  npc->ID = id;
  npc->Grade = row->StartGrade;
  npc->Init();
  return npc;
}

void UserNPC::Init() {
  Data = NPC_INFO::Get(ID);
  UpdateStat();
}

void UserNPC::UpdateStat() { StatData = STAT_OBJECT_INFO::Get(ID, Grade); }

bool UserNPC::Upgrade() {
  if (IsUpgradeMax()) return false;
  ++Grade;
  UpdateStat();
  return true;
}

bool UserNPC::IsUpgradeMax() const { return !Data || Grade >= Data->UpgradeMax; }

float UserNPC::GetEffect() const {
  if (!Data || Grade < 1 || Grade > 5) return 0;
  // Grades count from 1, so grade 3 reads index 2, which is NPCEffect3.
  return std::array{Data->NPCEffect1, Data->NPCEffect2, Data->NPCEffect3, Data->NPCEffect4,
                    Data->NPCEffect5}[Grade - 1];
}
